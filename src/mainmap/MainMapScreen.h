#pragma once

#include "root/Screen.h"

namespace game {

/// The town from which every other screen is opened, above the row of crafting machines.
class MainMapScreen : public Screen {
public:
    explicit MainMapScreen(GameRoot& owner);

    void open() override;
    void back() override;
    Track track() const override { return Track::MainMap; }

    /// Stills the buttons that call for attention, when the tutorial opens above them.
    void attentionEffectsStop();
};

} // namespace game
