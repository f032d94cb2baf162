/*
 * Carries out the trade between players: loading stands and the buy list, offering, withdrawing,
 * collecting and buying. Each trade is a request whose "ok" runs one of four small functions that
 * change the record. `carryOutMarketAnswer` runs the same four for letters of an earlier launch,
 * taking what the answer does not tell from the letter's terms. The record changes whether or not
 * the player is still on the screen; the screen's own handler is wrapped separately.
 */
#include "server/MarketRequests.h"

#include "root/GameRoot.h"
#include "server/KeptList.h"

#include <utility>

namespace game {

using protocol::Request;

namespace {

using Stand = decltype(VisitLists::stand);

/// What two digit places can show.
constexpr int largestCount = 99;

// Shared by the stand, the buy list and the answer to a purchase, so the same limits hold for all
// three: a count of 0 or 100 makes the answer faulty.
SaleSlot readOffer(const AnswerField& offer) {
    return {.typ = offer["typ"].kind(), .cnt = offer["cnt"].number(1, largestCount), .price = offer["price"].amount()};
}

SaleSlot readSlot(const AnswerField& slot) {
    if (slot.json().text() == "") {
        return {};
    }
    const auto status = static_cast<SaleSlot::Status>(slot["status"].number(0, 2));
    // An empty box returns before its offer is read. Kind and count start at 1, so zeros in an
    // empty box would otherwise mark the whole stand faulty.
    if (status == SaleSlot::Status::Empty) {
        return {};
    }
    SaleSlot box = readOffer(slot);
    box.status = status;
    box.sn = slot["sn"].amount();
    return box;
}

Stand readStand(const AnswerField& body) {
    Stand stand;
    // Boxes and the server's names both count from 1, so box 3 is read from `slot3`. One bad slot
    // makes the whole answer faulty, and `keepingIn` then leaves the kept stand as it was.
    for (int box = 1; box <= Stand::size(); ++box) {
        stand[box] = readSlot(body["List"]["slot" + std::to_string(box)]);
    }
    return stand;
}

std::vector<BuyListEntry> readBuyList(const AnswerField& body) {
    std::vector<BuyListEntry> list;
    for (const AnswerField& entry : body["List"].elements()) {
        const SaleSlot offer = readOffer(entry);
        list.push_back({{entry["uid"].amount(), entry["nick"].text()}, offer.typ, offer.cnt, offer.price});
    }
    return list;
}

Amount readPrice(const AnswerField& body) {
    return body["info"]["price"].amount();
}

SaleSlot readBought(const AnswerField& body) {
    return readOffer(body["info"]);
}

/// The jewels of a sale or a withdrawal, as its letter keeps them.
platform::Json pieces(const SaleSlot& box) {
    return platform::Json::Object{{"typ", box.typ}, {"cnt", box.cnt}};
}

// What each "ok" asks of the record, whether it comes now or to the launch after a sudden end.

void takeRegistered(GameRoot& root, const SaleSlot& offer) {
    root.holdings.gameJewelMinusProc(offer.typ, offer.cnt);
}

void giveBackWithdrawn(GameRoot& root, const SaleSlot& withdrawn, Amount fee) {
    // The fee is an argument so that a letter is charged the fee written in it when it was sent,
    // even if `withdrawalFee` has changed since.
    root.wallet.gameCashMinusProc(fee);
    root.holdings.gameJewelPlusProc(withdrawn.typ, withdrawn.cnt);
}

void creditSold(GameRoot& root, Amount price) {
    root.wallet.gameGoldPlusProc(price);
    root.achievements.achievementNumPlus(Achievement::BoxesSold, 1);
}

void creditBought(GameRoot& root, const SaleSlot& bought) {
    // Jewels and price are those the server answered, not those of the box on show, which may be
    // out of date.
    root.holdings.gameJewelPlusProc(bought.typ, bought.cnt);
    root.wallet.gameGoldMinusProc(bought.price);
    root.achievements.achievementNumPlus(Achievement::BoxesBought, 1);
}

} // namespace

void saleJewelUserInfoDataLoad(GameRoot& root, const Player& owner, StandRoute from) {
    // The owner and the way back are set before the screen changes. The owner is needed again
    // later: `uesrJewelBuyProc` takes the seller's number from here.
    root.visit.standOwner = owner;
    root.flags.isJewelSaleWhoNum = Whose::Other;
    root.flags.isJewelBuyGoNum = from;
    root.screens.menuProc(ScreenId::SaleStand);
}

void zkQuorvelGameJewelSellLoad(GameRoot& root, UserNum owner, AnswerHandler done) {
    root.server.fetch(Request::JewelSellLoad, {{"uid", owner}}, readStand,
                      keepingIn(root.visit.stand, root.screens, std::move(done)));
}

void zkQuorvelGameJewelBuyLoad(GameRoot& root, AnswerHandler done) {
    root.server.fetch(Request::JewelBuyLoad, {{"uid", root.record.quorvelGameUserNum}}, readBuyList,
                      keepingIn(root.visit.buyList, root.screens, std::move(done)));
}

void jewelSaleRegisterProc(GameRoot& root, int box, const SaleSlot& offer, AnswerHandler done) {
    // The handler does not read `jewels`; capturing it keeps the promise alive for as long as the
    // handler exists. The jewels themselves stay in the record until the "ok".
    const Promise jewels = root.pending.promise({.needs = {{Piece::jewel(offer.typ), offer.cnt}}});
    root.server.send(
        Request::JewelSellRegister,
        {{"uid", root.record.quorvelGameUserNum},
         {"sl", box},
         {"ty", offer.typ},
         {"cn", offer.cnt},
         {"pr", offer.price}},
        [&root, offer, jewels, show = root.screens.duringThisVisit(std::move(done))](const Answer& answer) {
            if (answer.ok()) {
                takeRegistered(root, offer);
            }
            // Kept apart from the change to the record: `show` does nothing once the visit is
            // over, but the jewels must go all the same.
            show(answer);
        },
        pieces(offer));
}

void jewelCancelProc(GameRoot& root, int box, AnswerHandler done) {
    // The box is emptied before the request goes out, so this copy is what still knows the serial
    // to send and the jewels to give back. Reading the box again in the handler would find it
    // empty or newly loaded.
    const SaleSlot withdrawn = std::exchange(root.visit.stand[box], {});
    root.server.send(
        Request::JewelSellCancel, {{"uid", root.record.quorvelGameUserNum}, {"sn", withdrawn.sn}},
        [&root, withdrawn, fee = root.pending.promise(withdrawalFee),
         show = root.screens.duringThisVisit(std::move(done))](const Answer& answer) {
            if (answer.ok()) {
                // The promise serves a second purpose here: the fee charged is the one promised at
                // the time of sending.
                giveBackWithdrawn(root, withdrawn, fee->cash);
            }
            show(answer);
        },
        platform::Json::Object{{"typ", withdrawn.typ}, {"cnt", withdrawn.cnt}, {"fee", withdrawalFee.cash}});
}

void jewelSaleGoldReceiveProc(GameRoot& root, int box, AnswerHandler done) {
    root.server.fetch(
        Request::JewelBuyGoldReceive, {{"uid", root.record.quorvelGameUserNum}, {"sn", root.visit.stand[box].sn}},
        readPrice, [&root, show = root.screens.duringThisVisit(std::move(done))](const Answer& answer, Amount price) {
            if (answer.ok()) {
                creditSold(root, price);
            }
            show(answer);
        });
}

void uesrJewelBuyProc(GameRoot& root, int box, AnswerHandler done) {
    // This refers into the kept stand, which a load can replace before the answer comes. It is
    // used just to build the request and the promise; the handler must not capture it and works
    // with `bought` instead.
    const SaleSlot& wanted = root.visit.stand[box];
    root.server.fetch(
        Request::JewelBuyProc,
        {{"uid", root.visit.standOwner.uid}, {"sn", wanted.sn}, {"tid", root.record.quorvelGameUserNum}}, readBought,
        [&root, gold = root.pending.promise({.gold = wanted.price}),
         show = root.screens.duringThisVisit(std::move(done))](const Answer& answer, const SaleSlot& bought) {
            if (answer.ok()) {
                creditBought(root, bought);
            }
            show(answer);
        });
}

void carryOutMarketAnswer(GameRoot& root, const Letter& letter, const AnswerField& body) {
    // The terms come from the device's own store, and are read as warily as an answer.
    bool faulty = false;
    // The terms have a fault flag apart from the body's. A collection and a purchase send no
    // terms, so reading them below may well set this flag, but those two cases ask the body alone.
    const AnswerField terms(letter.terms, faulty);
    const SaleSlot pieces{.typ = terms["typ"].kind(), .cnt = terms["cnt"].count()};
    switch (letter.request) {
    case Request::JewelSellRegister:
        if (terms.sound()) {
            takeRegistered(root, pieces);
        }
        break;
    case Request::JewelSellCancel:
        // The fee is read first, so that `sound()` covers it along with the jewels. A letter
        // lacking any of the three changes nothing.
        if (const Amount fee = terms["fee"].amount(); terms.sound()) {
            giveBackWithdrawn(root, pieces, fee);
        }
        break;
    case Request::JewelBuyGoldReceive:
        if (const Amount price = readPrice(body); body.sound()) {
            creditSold(root, price);
        }
        break;
    case Request::JewelBuyProc:
        if (const SaleSlot bought = readBought(body); body.sound()) {
            creditBought(root, bought);
        }
        break;
    default: break;
    }
}

} // namespace game
