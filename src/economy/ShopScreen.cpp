/*
 * Shows the Gold packages and the items on two tabs and hands each press to the purchases, which
 * ask, charge and deliver. The chosen tab and the origin of the visit live in the shared flags,
 * not in the screen, so they can be set before open() reads them. Balances are redrawn after every
 * save and purchase, while the pass rows also follow the one-day countdown.
 */
#include "economy/ShopScreen.h"

#include "root/GameRoot.h"
#include "root/Texts.h"

namespace game {
namespace {

constexpr platform::Rect shelfLimits{-730, 162, 759, 0};

// The shop itself and no origin at all both fall to the default, the main map.
ScreenId wayBack(Origin origin) {
    switch (origin) {
    case Origin::MiningReady: return ScreenId::Mining;
    case Origin::StealList: return ScreenId::StealList;
    case Origin::SaleStand: return ScreenId::SaleStand;
    default: return ScreenId::MainMap;
    }
}

} // namespace

ShopScreen::ShopScreen(GameRoot& owner)
    : Screen(owner, "shop-screen"), packages_(at("mc_goldclip")), items_(at("mc_itemclip")),
      shelves_(items_, shelfLimits) {
    setClose(at("btn_x10"));
    at("btn_x10").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
    for (const ShopTab tab : {ShopTab::Gold, ShopTab::Items}) {
        // The tab's enum value is also the number of its button and, in shopMenuSet, the state of
        // the tab bar, so these must stay in step.
        at("mc_tabbtn.btn_blank", static_cast<int>(tab)).onPress([this, tab] { tabBtnProc(tab); });
    }
    // Rows and tables are both numbered from 1, hence the start at 1 and the inclusive end.
    for (int package = 1; package <= tables::shopGoldPackages.size(); ++package) {
        packages_.at("btn_blank", package).onPress([this, package] {
            root.sound.gameEffectSound(Effect::Press);
            root.purchases.gameGoldBuyPopUp(package);
        });
    }
    for (int row = 1; row <= tables::shopItems.size(); ++row) {
        // The item rows report taps through the drag list that they lie on, while the packages,
        // which have no such list, use their buttons directly.
        shelves_.onTap(items_.at("btn_blank", row), [this, row] {
            root.sound.gameEffectSound(Effect::Press);
            root.purchases.gameItemBuyPopUp(tables::shopItems[row]);
        });
    }
}

void ShopScreen::open() {
    // The tab comes from the flag, so whoever wants the Gold tab sets the flag before the screen
    // opens.
    shopMenuSet(root.flags.isShopMenuNum);
    showBalances();
    // Paired with disarm() in close(), so the list is armed only while the shop is open.
    shelves_.arm();
}

void ShopScreen::close() {
    shelves_.disarm();
    // Makes Items the tab of the next visit unless the flag is set again before then.
    root.flags.isShopMenuNum = ShopTab::Items;
}

void ShopScreen::back() {
    root.screens.menuProc(wayBack(root.flags.isPrevMessage));
    // The origin counts for one return only; left standing, it would send a later visit back to
    // the wrong screen.
    root.flags.isPrevMessage = Origin::None;
}

void ShopScreen::saved(const Saved& /*save*/) {
    showBalances();
}

void ShopScreen::countdownChanged(const CountdownTick& tick) {
    if (tick.wait == Wait::OneDayPass) {
        showPassTime(tick.number);
    }
}

void ShopScreen::purchaseEnded() {
    // A purchase changes the balances, the counts held and whether a pass is for sale, so both
    // parts are redrawn. The package texts do not depend on it.
    showBalances();
    showItems();
}

void ShopScreen::tabBtnProc(ShopTab tab) {
    root.sound.gameEffectSound(Effect::Press);
    // A press on the tab already shown makes its sound and redraws nothing.
    if (tab != root.flags.isShopMenuNum) {
        shopMenuSet(tab);
    }
}

void ShopScreen::shopMenuSet(ShopTab tab) {
    root.flags.isShopMenuNum = tab;
    at("mc_tabbtn").gotoAndStop(static_cast<int>(tab));
    packages_.setVisible(tab == ShopTab::Gold);
    items_.setVisible(tab == ShopTab::Items);
    showPackages();
    showItems();
}

void ShopScreen::showBalances() const {
    at("txt_gold").setNumber(root.record.quorvelGameGoldNum);
    at("txt_cash").setNumber(root.record.quorvelGameCashNum);
}

void ShopScreen::showPackages() const {
    for (int row = 1; row <= tables::shopGoldPackages.size(); ++row) {
        const tables::GoldPackage& package = tables::shopGoldPackages[row];
        packages_.at("txt_name", row).setText(package.name);
        packages_.at("txt_exp", row).setText(root.say(package.explanation));
        packages_.at("btn_buy", row).at("txt_num").setNumber(package.cashPrice);
    }
}

void ShopScreen::showItems() const {
    for (int row = 1; row <= tables::shopItems.size(); ++row) {
        const tables::ItemId id = tables::shopItems[row];
        const tables::Item& item = tables::item(id);
        items_.at("txt_name", row).setText(root.say(item.name));
        items_.at("txt_exp", row).setText(root.say(item.explanation));
        items_.at("btn_buy", row).at("txt_num").setNumber(item.price);
        // Special items have no count held to show. For the passes, the loop below uses the same
        // holding fields for the remaining time.
        if (id.group != ItemGroup::Special) {
            items_.at("txt_holdname", row).setText(root.say(texts::holding));
            items_.at("txt_num", row).setNumber(item.pieces);
            items_.at("txt_hold", row).setNumber(root.record.held(id));
        }
    }
    // The passes are the first rows, and cannot be bought while they run.
    for (const Pass pass : {Pass::Mining, Pass::Steal}) {
        // One number serves as the pass, its row and the number in its countdown tick. Moving a
        // pass within shopItems without changing its enum value would put the time and the hidden
        // buttons on another item.
        const int row = static_cast<int>(pass);
        const bool forSale = !root.countdowns.pass(pass).running();
        items_.at("txt_holdname", row).setText(root.say(texts::remainingTime));
        items_.at("btn_buy", row).setVisible(forSale);
        // The row's own button is hidden along with the buy button, since a tap on it would ask
        // for the purchase too.
        items_.at("btn_blank", row).setVisible(forSale);
        showPassTime(row);
    }
}

void ShopScreen::showPassTime(int pass) const {
    const ProgressTimer& timer = root.countdowns.pass(Pass{pass});
    // A timer that is not running gives an empty text, so the 0 has to be supplied here.
    items_.at("txt_hold", pass).setText(timer.running() ? timer.text() : "0");
    items_.at("mc_inuse", pass).setVisible(timer.running());
}

} // namespace game
