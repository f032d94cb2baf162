#pragma once

#include "economy/PlayerRecord.h"
#include "mainmap/mining/MiningRun.h"
#include "platform/Element.h"

namespace game {

/// What frames a run: the clock, the strip of caught minerals, the item indicators and the touch hint.
class RunGauges {
public:
    explicit RunGauges(platform::Element& screen);

    void begin(const MiningRun& run);
    void draw(const MiningRun& run, Cues cues);
    void showItemCounts(const PlayerRecord& record);
    /// Between runs there is no time left to show, and nothing caught.
    void hideProgress();

private:
    void drawClock(const MiningRun& run, Cues cues);
    void drawItems(const MiningRun& run, Cues cues);
    void gemGetView(const MiningRun& run);
    platform::Element& indicator(MineItem item) const { return *indicators_[static_cast<int>(item)]; }

    platform::Element& screen_;
    platform::Element& clock_;
    platform::Element& strip_;
    platform::Element& hint_;
    Numbered<platform::Element*, tables::gameMineItemMaxNum> indicators_;
};

} // namespace game
