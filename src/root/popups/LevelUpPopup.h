#pragma once

#include "root/popups/Popup.h"

namespace game {

/// Celebrates a new level: its title, its rewards, which `Popups` pays, and what it opens up.
class LevelUpPopup : public Popup {
public:
    LevelUpPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;

private:
    void showOpenedUp(int level) const;
};

} // namespace game
