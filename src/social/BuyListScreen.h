#pragma once

#include "social/FetchedScreen.h"

namespace game {

/// The boxes that other players have on sale, each leading to its seller's stand.
class BuyListScreen : public FetchedScreen {
public:
    explicit BuyListScreen(GameRoot& owner);

    void open() override;
    void close() override { showWaiting(); }

private:
    void jewelBuyInit();
    void btnUserJewelSaleGoProc(int row);
};

} // namespace game
