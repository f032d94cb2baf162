/*
 * Fills a page of boxes with the kept buy list and leads from a pressed box to its seller's stand.
 * open() either asks the server for the list or redraws the one in root.visit.buyList, and both
 * ways end in jewelBuyInit(). Boxes count from 1, list entries from 0.
 */
#include "social/BuyListScreen.h"

#include "root/GameRoot.h"
#include "root/widgets/DigitPlaces.h"
#include "server/MarketRequests.h"

namespace game {
namespace {

constexpr int jewelBuyViewMaxNum = protocol::buyListLength;

void showEntry(platform::Element& box, const BuyListEntry& entry) {
    box.at("mc_jewel").gotoAndStop(entry.typ);
    showDigits(box.at("mc_number"), entry.cnt);
    box.at("txt_price").setNumber(entry.price);
    box.at("txt_uid").setNumber(entry.seller.uid);
    box.at("txt_nick").setText(entry.seller.nick);
}

} // namespace

BuyListScreen::BuyListScreen(GameRoot& owner) : FetchedScreen(owner, "buy-list-screen") {
    setClose(at("btn_x8"));
    at("btn_x8").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
    for (int row = 1; row <= jewelBuyViewMaxNum; ++row) {
        at("mc_box", row).at("btn_blank").onPress([this, row] { btnUserJewelSaleGoProc(row); });
    }
}

void BuyListScreen::open() {
    // The route is used up here: the kept list is drawn without asking the server, and setting it
    // back to MainMap makes the next opening load afresh.
    if (root.flags.isJewelBuyGoNum == StandRoute::BuyList) {
        root.flags.isJewelBuyGoNum = StandRoute::MainMap;
        jewelBuyInit();
        return;
    }
    showWaiting();
    zkQuorvelGameJewelBuyLoad(root, [this](const Answer& answer) { answer.ok() ? jewelBuyInit() : showFailure(); });
}

void BuyListScreen::jewelBuyInit() {
    const std::vector<BuyListEntry>& list = root.visit.buyList;
    showPage();
    for (int row = 1; row <= jewelBuyViewMaxNum; ++row) {
        platform::Element& box = at("mc_box", row);
        // With three entries, boxes 1 to 3 are filled and shown; the others are hidden and never
        // index the list.
        box.setVisible(row <= std::ssize(list));
        if (box.visible()) {
            showEntry(box, list[row - 1]);
        }
    }
    at("mc_nothing").setVisible(list.empty());
    root.tutorial.openIfDue(Chapter::BuyList);
}

void BuyListScreen::btnUserJewelSaleGoProc(int row) {
    root.sound.gameEffectSound(Effect::Press);
    saleJewelUserInfoDataLoad(root, root.visit.buyList.at(row - 1).seller, StandRoute::BuyList);
}

} // namespace game
