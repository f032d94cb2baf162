#pragma once

#include "root/Screen.h"

namespace game {

/// The map of the 17 mine areas.
class MineAreaScreen : public Screen {
public:
    explicit MineAreaScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
