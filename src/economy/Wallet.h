#pragma once

#include "economy/Cost.h"

#include <string>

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

    /// None of these refuses or redraws; an amount of 0 sends nothing. They give the key of the save that carries the
    /// change, empty for none.
    std::string gameCashPlusProc(Amount cash);
    std::string gameCashMinusProc(Amount cash);
    std::string gameGoldPlusProc(Amount gold);
    std::string gameGoldMinusProc(Amount gold);

private:
    GameRoot& root_;
};

} // namespace game
