#pragma once

#include "root/Navigation.h"
#include "root/Player.h"
#include "root/VisitLists.h"
#include "server/Answer.h"
#include "server/Outbox.h"

// The server settles every trade. Each "ok" changes the record; `done` runs only if the player is still on the screen.
namespace game {

class GameRoot;

/// Opens another player's stand, which leads back to where it was entered from.
void saleJewelUserInfoDataLoad(GameRoot& root, const Player& owner, StandRoute from);

/// These two replace the kept stand and the kept buy list.
void zkQuorvelGameJewelSellLoad(GameRoot& root, UserNum owner, AnswerHandler done);
void zkQuorvelGameJewelBuyLoad(GameRoot& root, AnswerHandler done);

/// Puts jewels on sale in an empty box of the own stand.
void jewelSaleRegisterProc(GameRoot& root, int box, const SaleSlot& offer, AnswerHandler done);

inline constexpr Cost withdrawalFee{.cash = 1};

// These three act on a box of the kept stand.

/// Takes the jewels back for the fee. The kept box is emptied at once.
void jewelCancelProc(GameRoot& root, int box, AnswerHandler done);
/// Collects the Gold of a sold box.
void jewelSaleGoldReceiveProc(GameRoot& root, int box, AnswerHandler done);
/// Buys another player's box, at the amounts that the server answers.
void uesrJewelBuyProc(GameRoot& root, int box, AnswerHandler done);

/// What the "ok" of a sale, a withdrawal, a collection or a purchase asks of the record, for a letter that an earlier
/// launch left in the outbox.
void carryOutMarketAnswer(GameRoot& root, const Letter& letter, const AnswerField& body);

} // namespace game
