#pragma once

#include "economy/ItemTables.h"

namespace game {

class GameRoot;

/// The buying of an item or a Gold package, wherever it is offered: first the question, then payment and goods at once.
class Purchases {
public:
    explicit Purchases(GameRoot& root) : root_(root) {}

    /// Each asks whether to buy, or raises the notice of the currency that is short.
    void gameItemBuyPopUp(tables::ItemId id);
    void gameGoldBuyPopUp(int package);
    /// Each carries out the purchase that was asked about, without waiting for the server.
    void gameItemBuyProc();
    void gameGoldBuyProc();
    /// The receipt has been put away: the screen that offered the goods is told to redraw.
    void gameItemBuyDone() const;

    /// What was last asked about.
    tables::ItemId item() const { return item_; }
    int gameGoldBuyNo() const { return gameGoldBuyNo_; }

private:
    /// Raises the shortage notice when the price cannot be paid.
    bool covers(Currency currency, int price) const;
    void grant(int pieces) const;

    GameRoot& root_;
    tables::ItemId item_{ItemGroup::Special, 1};
    int gameGoldBuyNo_ = 1;
};

} // namespace game
