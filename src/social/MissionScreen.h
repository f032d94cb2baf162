#pragma once

#include "root/Screen.h"

namespace game {

/// The five deliveries of the player's own set or of another player's.
class MissionScreen : public Screen {
public:
    explicit MissionScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
