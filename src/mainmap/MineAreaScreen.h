#pragma once

#include "mainmap/AreaUnlockPopup.h"
#include "platform/Timer.h"
#include "root/Screen.h"
#include "root/widgets/FlickList.h"

namespace game {

/// The 17 mine areas side by side: where a run is chosen and the next area unlocked.
class MineAreaScreen : public Screen {
public:
    explicit MineAreaScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    void saved(const Saved& save) override;
    void countdownChanged(const CountdownTick& tick) override;
    bool popupShows() const override { return unlockPopup_.state() != AreaUnlockPopup::State::Closed; }

private:
    /// The states of an area's start button.
    enum class Start { Ready = 1, Cooling, Pass };

    Start startOf(int area) const;
    platform::Element& tile(int area) const { return strip_.at("mc_minearea", area); }

    void mineAreaInitSet();
    void showAreas();
    void mineUnlockBubbleView();
    void mcMineareaProc(int area);
    void btnUnlock();

    platform::Element& strip_;
    FlickList list_;
    AreaUnlockPopup unlockPopup_;
    /// Moves the far scenery along with the list.
    platform::Ticker parallax_;
};

} // namespace game
