/*
 * Shows one of two things on the same shelves: the player's own vault, or a cracked one that
 * LootMode runs. The flag behind looting decides which, and open, back, leave, saved and
 * popupShows all branch on it. For the own vault, vaultInitSet draws balances, level and the first
 * tab, and saved later redraws the parts that a save may have changed. Tab presses end in
 * countsSet, which fills the shelves and the capacity bar from the player record.
 */
#include "vault/VaultScreen.h"

#include "root/GameRoot.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

const KindCounts& holdingsOn(VaultTab tab, const PlayerRecord& record) {
    if (tab == VaultTab::Jewels) {
        return record.quorvelGameJewelHoldInfo;
    }
    return tab == VaultTab::Materials ? record.quorvelGameMaterialHoldInfo : record.quorvelGameGemHoldInfo;
}

bool atTopLevel(const PlayerRecord& record) {
    return record.quorvelGameVaultLevelNum == tables::vaultUpgradeMaxLevelNum;
}

} // namespace

// The shelves must be built before loot_, which is handed a reference to them. Its callback lets
// the looting bring the close control back.
VaultScreen::VaultScreen(GameRoot& owner)
    : Screen(owner, "vault-screen"), ownVault_(at("mc_ownvault")), shelves_(owner, at("mc_vaultviewclip")),
      popup_(owner, at("mc_vaultpopup")), loot_(owner, at("mc_crackedvault"), shelves_, [this] { offerClose(true); }) {
    // These controls belong to the popup's pages and are registered as closes beside the screen's
    // own btn_x4.
    for (const char* close : {"mc_vaultdailybonus.btn_dx", "mc_passwordchange.btn_px", "mc_vaultupgrade.btn_ux"}) {
        addPopupClose(at("mc_vaultpopup").at(close));
    }
    setClose(at("btn_x4"));
    at("btn_x4").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        leave();
    });
    for (const VaultTab tab : {VaultTab::Jewels, VaultTab::Materials, VaultTab::Minerals}) {
        ownVault_.at("btn_vaulttab_", static_cast<int>(tab)).onPress([this, tab] { btnVaulttabProc(tab); });
    }
    ownVault_.at("mc_goldbuy").onPress([this] { mcGoldbuy(); });
    ownVault_.at("btn_vaultpwchange").onPress([this] { openPage(VaultPopup::Page::PasswordChange); });
    ownVault_.at("btn_vaultupgrade").onPress([this] {
        // At the top level the button still takes presses but opens nothing, since the upgrade
        // page needs a next level to show.
        if (!atTopLevel(root.record)) {
            openPage(VaultPopup::Page::Upgrade);
        }
    });
}

bool VaultScreen::popupShows() const {
    return !looting() && popup_.isOpen();
}

bool VaultScreen::looting() const {
    return root.flags.isOpenSafeOKNum;
}

void VaultScreen::open() {
    at("mc_mode").gotoAndStop(looting() ? 2 : 1);
    at("mc_crackedvault").setVisible(looting());
    for (platform::Element* own : {&ownVault_, &at("mc_vaultpopup")}) {
        own->setVisible(!looting());
    }
    // Looting starts without a close control; loot_ offers it later through the callback given in
    // the constructor.
    offerClose(!looting());
    shelves_.arm();
    if (looting()) {
        loot_.begin();
        return;
    }

    vaultInitSet();
    // The upgrade page may have stayed open while the screen was away, so its needs are brought up
    // to date.
    popup_.vaultUpgradeInfoSet();
    if (!root.store.isDailyBonusNum && !root.flags.isTutorialModeNum) {
        popup_.showDailyBonus(vaultDailyBonusSet(root));
    }
}

void VaultScreen::close() {
    shelves_.disarm();
    shelves_.rewindMarkers();
    at("mc_crackedvault").reset();
}

void VaultScreen::back() {
    // While looting, the popup is not asked at all, and the Back key depends on closeOffered
    // alone.
    const bool closedPage = !looting() && popup_.back();
    // Under a page the close control gives way to the page's, yet the Back key still leaves through it.
    if (!closedPage && closeOffered()) {
        leave();
    }
}

void VaultScreen::leave() {
    if (looting()) {
        loot_.leave();
    } else {
        root.screens.menuProc(ScreenId::MainMap);
    }
}

void VaultScreen::saved(const Saved& save) {
    // The shelves serve the looting now; a redraw would put the player's own counts on them.
    if (looting()) {
        return;
    }
    if (save.request == protocol::Request::ItemSave) {
        // Draws everything and so returns to the Jewels tab, whereas a DataSave keeps the current
        // tab.
        vaultInitSet();
    } else if (save.request == protocol::Request::DataSave) {
        // Does nothing by itself unless the upgrade page shows with its effect at rest.
        popup_.vaultUpgradeInfoSet();
        countsSet();
    } else if (save.changedBalance()) {
        vaultPointSet();
    }
}

void VaultScreen::vaultInitSet() {
    vaultPointSet();
    vaultLevelSet();
    vaultJewelMaterialGemSet(VaultTab::Jewels);
    if (!root.flags.isTutorialModeNum) {
        root.tutorial.openIfDue(Chapter::Vault);
    }
}

void VaultScreen::vaultPointSet() {
    ownVault_.at("txt_gold").setNumber(root.record.quorvelGameGoldNum);
    ownVault_.at("txt_cash").setNumber(root.record.quorvelGameCashNum);
}

void VaultScreen::vaultLevelSet() {
    ownVault_.at("mc_vaultlevel").gotoAndStop(root.record.quorvelGameVaultLevelNum);
    ownVault_.at("txt_vaultpassword").setText(root.record.quorvelGameVaultPN);
    ownVault_.at("btn_vaultupgrade").gotoAndStop(atTopLevel(root.record) ? 2 : 1);
}

void VaultScreen::vaultJewelMaterialGemSet(VaultTab tab) {
    // Set before countsSet, which picks the holdings by it.
    currentVaultMenuNum_ = tab;
    ownVault_.at("mc_vaulttabclip").gotoAndStop(static_cast<int>(tab));
    shelves_.scrollToTop();
    countsSet();
}

void VaultScreen::countsSet() {
    const KindCounts& counts = holdingsOn(currentVaultMenuNum_, root.record);
    shelves_.show(currentVaultMenuNum_, counts);

    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    const int capacity = root.record.vaultMaxNum();
    ownVault_.at("mc_vaultview.txt_currentmaxnum").setText(std::to_string(total) + " / " + std::to_string(capacity));
    // The bar stops at full while the text keeps the true figure: 45 of 40 reads "45 / 40" at
    // scale 1. The casts keep 20 of 40 at 0.5 where whole numbers would give 0. The capacity must
    // be above zero.
    ownVault_.at("mc_vaultview.mc_bar")
        .setScaleX(static_cast<float>(std::min(total, capacity)) / static_cast<float>(capacity));
}

void VaultScreen::btnVaulttabProc(VaultTab tab) {
    // A press on the current tab is ignored, which leaves the list scrolled where it is.
    if (tab != currentVaultMenuNum_) {
        root.sound.gameEffectSound(Effect::Press);
        vaultJewelMaterialGemSet(tab);
    }
}

void VaultScreen::openPage(VaultPopup::Page page) {
    root.sound.gameEffectSound(Effect::Press);
    popup_.open(page);
}

void VaultScreen::mcGoldbuy() {
    root.sound.gameEffectSound(Effect::Press);
    root.flags.isShopMenuNum = ShopTab::Gold;
    root.screens.menuProc(ScreenId::Shop);
}

} // namespace game
