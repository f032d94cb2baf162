/*
 * Attaches the bar, hidden at first, to its holder and wires three buttons, each of which asks the
 * main map before it sounds or opens anything. The figures are copied from the record when
 * `mainInfoSet` runs, so a changed balance shows only after another call.
 */
#include "root/TopBar.h"

#include "mainmap/MainMapScreen.h"
#include "root/GameRoot.h"

namespace game {

TopBar::TopBar(GameRoot& owner) : View(owner, "top-bar") {
    root.screens.holder(Holder::TopBar).attach(clip());
    setVisible(false);
    at("mc_level").onPress([this] { openOverlay(ScreenId::Level); });
    at("mc_option").onPress([this] { openOverlay(ScreenId::Options); });
    at("mc_goldbuy").onPress([this] { mcGoldbuy(); });
}

void TopBar::mainInfoSet() {
    at("mc_level").gotoAndStop(root.record.quorvelGameLevelNum);
    at("txt_gold").setNumber(root.record.quorvelGameGoldNum);
    at("txt_cash").setNumber(root.record.quorvelGameCashNum);
}

void TopBar::openOverlay(ScreenId overlay) {
    if (root.screens.mainMap().isClick()) {
        root.sound.gameEffectSound(Effect::Press);
        root.screens.menuMCOpen2(overlay);
    }
}

void TopBar::mcGoldbuy() {
    if (root.screens.mainMap().mayLeave()) {
        root.sound.gameEffectSound(Effect::Press);
        // Set before `menuProc`, so that the tab is already chosen when the shop is asked for.
        root.flags.isShopMenuNum = ShopTab::Gold;
        root.screens.menuProc(ScreenId::Shop);
    }
}

} // namespace game
