#pragma once

#include "root/Screen.h"

namespace game {

/// Other players' boxes on sale.
class BuyListScreen : public Screen {
public:
    explicit BuyListScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
