#pragma once

#include "root/Screens.h"
#include "root/View.h"

namespace game {

/// The player's level and balances above the main map, with the buttons to the two overlays and the Gold shop.
class TopBar : public View {
public:
    explicit TopBar(GameRoot& owner);

    /// Writes the level, the Gold and the Cash.
    void mainInfoSet();
    void setVisible(bool visible) { clip().setVisible(visible); }

private:
    void openOverlay(ScreenId overlay);
    void mcGoldbuy();
};

} // namespace game
