#pragma once

#include "mainmap/mining/MiningRun.h"
#include "platform/Element.h"

namespace game {

/// Draws the minerals, the obstacles and the bonus box of a run on the mining screen's fixed elements.
class FieldView {
public:
    /// `random` decides when the plants snap.
    FieldView(platform::Element& screen, platform::Random& random);

    /// Gives every slot the pictures of the run's area.
    void begin(const MiningRun& run);
    void draw(const MiningRun& run, Cues cues);

private:
    void drawHazard(const MiningRun& run, int slot);

    struct Slot {
        platform::Element* mineral;
        platform::Element* block;
        platform::Element* hazard;
    };

    platform::Random& random_;
    platform::Element& box_;
    Numbered<Slot, slotCount> slots_;
};

} // namespace game
