#pragma once

#include "root/Screen.h"

namespace game {

/// Items and Gold packages for sale.
class ShopScreen : public Screen {
public:
    explicit ShopScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
