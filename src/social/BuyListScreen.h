#pragma once

#include "social/MarketScreen.h"

namespace game {

/// The boxes that other players have on sale, each leading to its seller's stand.
class BuyListScreen : public MarketScreen {
public:
    explicit BuyListScreen(GameRoot& owner);

    void open() override;
    void close() override { showWaiting(); }

private:
    void jewelBuyInit();
    void btnUserJewelSaleGoProc(int row);
};

} // namespace game
