/*
 * Runs the sale stand, the player's own or a visited one, from loading it to each trade on it.
 * open() shows the owner and a waiting view, load() fetches the slots and jewelSaleInitSet() draws
 * them. A press on a box then goes through mcJewelsaleboxProc() to buying, collecting or the
 * popup, which calls back into sell() and withdraw(). isTouch_ is set when a trade starts, and
 * each way out of the trade has to clear it again, often by drawing the page anew. The tutorial
 * puts a staged offer into the same path.
 */
#include "social/SaleStandScreen.h"

#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"
#include "server/MarketRequests.h"

#include <string>

namespace game {
namespace {

constexpr Text standOf{"님의 판매대", "'s stand"};
constexpr Text stagedOwner{"호갱", "swindler"};
constexpr Text boughtFirst{"다른 사람이 먼저 구입을 했어요~", "Someone else bought it first~"};
constexpr Text boughtMeanwhile{"다른 사람이 구입을 했어요~", "Someone else bought it~"};
constexpr Text tradeFailed{"거래를 마치지 못했어요. 다시 시도해 주세요~", "That did not go through. Please try again~"};

constexpr Text fillACrate{"빈 상자에 보석을 올려 팔아 보세요!", "Fill a crate and sell your jewels!"};
constexpr Text awaitBuyers{"이제 손님을 기다려 볼까요?", "Now we wait for customers!"};
constexpr Text collectTakings{"팔렸어요! 상자를 눌러 Gold를 받으세요.", "A sale! Touch the crate for your Gold."};
constexpr Text welcome{"어서 오세요! 상자를 누르면 살 수 있어요.", "Welcome! Touch a crate to buy it."};
constexpr Text nothingLeft{"지금은 팔 보석이 없어요. 또 오세요!", "Nothing left to sell. Come again!"};

constexpr int stagedBox = 1;
// Serves both as the picture on the crate and as the credit: 50 jewels of typ 1 are shown and
// later added to the holdings.
constexpr SaleSlot stagedOffer{.status = SaleSlot::Status::OnSale, .typ = 1, .cnt = 50};

} // namespace

SaleStandScreen::SaleStandScreen(GameRoot& owner)
    : FetchedScreen(owner, "sale-stand-screen"),
      popup_(owner, at("mc_jewelsalepopup"),
             {.sell = [this](int number, const SaleSlot& offer) { sell(number, offer); },
              .withdraw = [this](int number) { withdraw(number); }}),
      message_(at("mc_textmessage")), lateMessage_(at("mc_textmessage2")) {
    addPopupClose(at("mc_jewelsalepopup.btn_sx"));
    addPopupClose(at("mc_jewelsalepopup.btn_cx"));
    setClose(at("btn_x7"));
    at("btn_x7").onPress([this] {
        // Checked here as well as in back(), so that a press during a trade makes no sound either.
        if (!isTouch_) {
            root.sound.gameEffectSound(Effect::Close);
            back();
        }
    });
    for (int number = 1; number <= protocol::saleBoxCount; ++number) {
        at("mc_jewelsalebox", number).at("btn_blank").onPress([this, number] { mcJewelsaleboxProc(number); });
    }
}

void SaleStandScreen::open() {
    if (whose() == Whose::Own) {
        // A visited stand keeps the owner put there before the screen opened; load() asks by this
        // uid.
        root.visit.standOwner = {root.record.quorvelGameUserNum, root.record.quorvelGameNickName};
    }
    showOwner();
    showHoldings();
    showWaiting();
    load();
}

void SaleStandScreen::close() {
    isTouch_ = false;
    popup_.close();
    message_.hide();
    lateMessage_.hide();
    showWaiting();
}

void SaleStandScreen::back() {
    // The popup comes first, even during a trade: while it is saving, its own back() ignores the
    // request.
    if (popup_.isOpen()) {
        popup_.back();
        return;
    }
    if (isTouch_) {
        return;
    }
    switch (root.flags.isJewelBuyGoNum) {
    case StandRoute::MainMap: root.screens.menuProc(ScreenId::MainMap); break;
    case StandRoute::BuyList: root.screens.menuProc(ScreenId::BuyList); break;
    case StandRoute::HotPlace:
        // The hot place route serves one return; the next visit falls back to the main map unless
        // the flag is set again.
        root.flags.isJewelBuyGoNum = StandRoute::MainMap;
        root.screens.menuProc(ScreenId::HotPlace);
        break;
    }
}

void SaleStandScreen::buyStagedBox() {
    // Makes sure the crate is there even if the load has not answered yet; it does nothing once
    // the page shows. It must come before isTouch_ is set, because drawing the page clears that
    // flag.
    stage(false);
    root.sound.gameEffectSound(Effect::SaleBox);
    isTouch_ = true;
    box(stagedBox).playPurchase(stagedOffer, [this] {
        // Once for the account, however often a restart shows the chapter again.
        if (!root.store.tutorialPurchaseCredited) {
            root.store.saveTutorialPurchaseCredited();
            root.holdings.gameJewelPlusProc(stagedOffer.typ, stagedOffer.cnt);
        }
        // Takes the ordinary success path, which unlocks the screen before the tutorial moves on.
        bought({Answer::Outcome::Ok});
        root.tutorial.stagedPurchaseEnded();
    });
}

Whose SaleStandScreen::whose() const {
    return root.flags.isJewelSaleWhoNum;
}

bool SaleStandScreen::isStaged() const {
    return whose() == Whose::Other && root.flags.isTutorialModeNum && root.flags.isTutorialSaleNum;
}

void SaleStandScreen::load() {
    zkQuorvelGameJewelSellLoad(root, root.visit.standOwner.uid, [this](const Answer& answer) {
        if (isStaged()) {
            stage(answer.ok());
        } else if (answer.ok()) {
            jewelSaleInitSet();
        } else {
            // No page is drawn here to clear the flag, and the close button needs it cleared.
            isTouch_ = false;
            showFailure();
        }
    });
}

/// The tutorial borrows the stand that was shown last, and goes on even without it.
void SaleStandScreen::stage(bool loaded) {
    // buyStagedBox() may have staged the page before the answer arrives; drawing it again would
    // reset a crate in mid-purchase and clear isTouch_.
    if (showsPage()) {
        return;
    }
    // The player's own boxes are not for the player to buy.
    if (!loaded || root.visit.standOwner.uid == root.record.quorvelGameUserNum) {
        root.visit.stand = {};
    }
    root.visit.stand[stagedBox] = stagedOffer;
    jewelSaleInitSet();
}

void SaleStandScreen::jewelSaleInitSet() {
    isTouch_ = false;
    showPage();
    showOwner();
    showHoldings();
    for (int number = 1; number <= protocol::saleBoxCount; ++number) {
        box(number).show(root.visit.stand[number], whose());
    }
    // Reads the states of the clips, so it has to come after the boxes are drawn.
    showGreeting();
    if (whose() == Whose::Own && !root.flags.isTutorialSaleNum) {
        root.tutorial.openIfDue(Chapter::SaleStand);
    }
}

void SaleStandScreen::showOwner() {
    const std::string owner = isStaged() ? std::string(root.say(stagedOwner)) : root.visit.standOwner.nick;
    at("txt_name").setText(owner + std::string(root.say(standOf)));
    at("mc_keeper").gotoAndStop(whose() == Whose::Own ? "own" : "other");
    dress(at("mc_keeper.mc_character"), root.record.cap(), root.record.glasses());
}

void SaleStandScreen::showGreeting() {
    const auto hasBox = [this](SaleBox::State state) {
        for (int number = 1; number <= protocol::saleBoxCount; ++number) {
            if (box(number).state() == state) {
                return true;
            }
        }
        return false;
    };
    // On the own stand a sold box outranks an empty one, and an empty one outranks waiting: with
    // one box Sold and three Empty the greeting is collectTakings.
    Text greeting = hasBox(SaleBox::State::Empty) ? fillACrate : awaitBuyers;
    if (whose() == Whose::Other) {
        greeting = hasBox(SaleBox::State::OnSale) ? welcome : nothingLeft;
    } else if (hasBox(SaleBox::State::Sold)) {
        greeting = collectTakings;
    }
    at("txt_greeting").setText(root.say(greeting));
}

void SaleStandScreen::showHoldings() {
    const PlayerRecord& record = root.record;
    at("txt_gold").setNumber(record.quorvelGameGoldNum);
    at("txt_cash").setNumber(record.quorvelGameCashNum);
    at("txt_vault")
        .setText(std::to_string(record.vaultJewelHoldTotalNum()) + "/" + std::to_string(record.vaultMaxNum()));
}

void SaleStandScreen::mcJewelsaleboxProc(int number) {
    if (isTouch_) {
        return;
    }
    switch (box(number).state()) {
    // SaleBox::show() never gives another player's box the state Empty or Sold, so these two cases
    // need no check of whose stand it is, while OnSale does.
    case SaleBox::State::Empty: popup_.openRegisterPage(number); break;
    case SaleBox::State::OnSale: whose() == Whose::Own ? popup_.openCancelPage(number) : buy(number); break;
    case SaleBox::State::Sold: collect(number); break;
    case SaleBox::State::Inert: break;
    }
}

void SaleStandScreen::buy(int number) {
    const SaleSlot& slot = root.visit.stand[number];
    if (slot.cnt > root.record.jewelRoom()) {
        message_.show(root.say(texts::jewelVaultFull));
    } else if (!root.wallet.canAfford({.gold = slot.price})) {
        root.flags.isShopMenuNum = ShopTab::Gold;
        root.popups.raiseGoldShortage(Origin::SaleStand);
    } else {
        root.sound.gameEffectSound(Effect::SaleBox);
        isTouch_ = true;
        // The request goes out when the effect is over, with isTouch_ holding off other presses
        // from here on.
        box(number).playPurchase(
            slot, [this, number] { uesrJewelBuyProc(root, number, [this](const Answer& answer) { bought(answer); }); });
    }
}

void SaleStandScreen::bought(const Answer& answer) {
    showGreeting();
    if (answer.ok()) {
        isTouch_ = false;
        showHoldings();
        playEffect(at("mc_vaultburst"));
    } else if (answer.refused()) {
        // The box stays inert after a refusal, and the screen is released when the message is
        // over.
        message_.show(root.say(boughtFirst), [this] { isTouch_ = false; });
    } else {
        reloadAfter(answer);
    }
}

void SaleStandScreen::collect(int number) {
    root.sound.gameEffectSound(Effect::SaleBox);
    isTouch_ = true;
    box(number).playCollection([this, number] {
        jewelSaleGoldReceiveProc(root, number, [this](const Answer& answer) {
            if (answer.ok()) {
                playEffect(at("mc_goldburst"));
            }
            reloadAfter(answer);
        });
    });
}

void SaleStandScreen::sell(int number, const SaleSlot& offer) {
    isTouch_ = true;
    jewelSaleRegisterProc(root, number, offer, [this](const Answer& answer) { reloadAfter(answer); });
}

void SaleStandScreen::withdraw(int number) {
    isTouch_ = true;
    jewelCancelProc(root, number, [this](const Answer& answer) {
        popup_.close();
        if (answer.ok()) {
            playEffect(at("mc_vaultburst"));
            // Redraws from root.visit.stand as it is, without another load; that also clears
            // isTouch_.
            jewelSaleInitSet();
        } else if (answer.refusedWith(protocol::refusal::soldOut)) {
            lateMessage_.show(root.say(boughtMeanwhile), [this] {
                isTouch_ = false;
                open();
            });
        } else {
            reloadAfter(answer);
        }
    });
}

void SaleStandScreen::reloadAfter(const Answer& answer) {
    popup_.close();
    showHoldings();
    if (!answer.ok()) {
        message_.show(root.say(tradeFailed));
    }
    // Loads after a failure too, and leaves isTouch_ set until the answer has drawn the page or
    // failed.
    load();
}

} // namespace game
