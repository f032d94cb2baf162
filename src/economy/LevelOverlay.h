#pragma once

#include "root/Screen.h"

namespace game {

/// The player's level and achievements.
class LevelOverlay : public Screen {
public:
    explicit LevelOverlay(GameRoot& owner);

    void open() override;
};

} // namespace game
