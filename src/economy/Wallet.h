#pragma once

#include "economy/Cost.h"

namespace game {

class GameRoot;

/// The player's Gold and Cash, and the one test of what they can pay.
class Wallet {
public:
    explicit Wallet(GameRoot& root) : root_(root) {}

    /// Ask before every spending, as in `canAfford({.cash = 1})`: it leaves out what is promised to a request that the
    /// server has yet to answer, so that nothing is spent twice.
    bool canAfford(const Cost& cost) const;
    /// What is held and not promised.
    Amount spareGold() const;
    Amount spareCash() const;
    int spare(Piece piece) const;

    /// None of these refuses or redraws; an amount of 0 sends nothing.
    void gameCashPlusProc(Amount cash);
    void gameCashMinusProc(Amount cash);
    void gameGoldPlusProc(Amount gold);
    void gameGoldMinusProc(Amount gold);

private:
    GameRoot& root_;
};

} // namespace game
