/*
 * Works out what the player can still spend, as the record less the pending promises, and books
 * changes of Gold and Cash in the record while passing them to the saves.
 */
#include "economy/Wallet.h"

#include "root/GameRoot.h"

#include <algorithm>

namespace game {

bool Wallet::canAfford(const Cost& cost) const {
    return spareGold() >= cost.gold && spareCash() >= cost.cash &&
           std::ranges::all_of(cost.needs, [this](const Need& need) { return spare(need.piece) >= need.count; });
}

Amount Wallet::spareGold() const {
    // Without the floor at 0, 30 held against 50 promised would give -20, and even a cost with no
    // Gold in it would fail the test in canAfford.
    return std::max<Amount>(0, root_.record.quorvelGameGoldNum - root_.pending.promisedGold());
}

Amount Wallet::spareCash() const {
    return std::max<Amount>(0, root_.record.quorvelGameCashNum - root_.pending.promisedCash());
}

int Wallet::spare(Piece piece) const {
    return std::max(0, root_.record.held(piece) - root_.pending.promised(piece));
}

std::string Wallet::gameCashPlusProc(Amount cash) {
    root_.record.quorvelGameCashNum += cash;
    // The change is sent, not the new balance; spending arrives here as a negative amount.
    return root_.saves.sendCashChange(cash);
}

std::string Wallet::gameCashMinusProc(Amount cash) {
    return gameCashPlusProc(-cash);
}

std::string Wallet::gameGoldPlusProc(Amount gold) {
    root_.record.quorvelGameGoldNum += gold;
    return root_.saves.sendGoldChange(gold);
}

std::string Wallet::gameGoldMinusProc(Amount gold) {
    return gameGoldPlusProc(-gold);
}

} // namespace game
