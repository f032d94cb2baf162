#pragma once

#include "root/Screen.h"

namespace game {

/// The player's own vault, or a cracked one to loot.
class VaultScreen : public Screen {
public:
    explicit VaultScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
