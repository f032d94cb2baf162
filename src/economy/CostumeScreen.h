#pragma once

#include "root/Screen.h"

namespace game {

/// Trying on, making and wearing caps and glasses.
class CostumeScreen : public Screen {
public:
    explicit CostumeScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
