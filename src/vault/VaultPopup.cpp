/*
 * Runs the popup as a clip whose state is the page shown. open first goes to a page's opening
 * state; when that effect has popped in, the handler from wirePage moves on to the page itself and
 * calls its enter method, which fills it. Buttons then either close the popup or start an effect
 * whose end decides what follows, as when a finished upgrade leads to a new password. The figures
 * come from the player record, read afresh on each use.
 */
#include "vault/VaultPopup.h"

#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"
#include "vault/PasswordDisplay.h"

namespace game {
namespace {

// The pages without None. Added to a page it gives the opening state: DailyBonus is 2 and opens
// through 6, PasswordReset is 5 and opens through 9.
constexpr int pageCount = 4;

} // namespace

// Members are built in the order of their declaration, and the keypads and the needs panel use the
// page references, so those must stay declared first.
VaultPopup::VaultPopup(GameRoot& root, platform::Element& clip)
    : root_(root), clip_(clip), bonusPage_(clip.at("mc_vaultdailybonus")), changePage_(clip.at("mc_passwordchange")),
      upgradePage_(clip.at("mc_vaultupgrade")), resetPage_(clip.at("mc_pnreset")),
      changeKeypad_(root, {changePage_, "mc_key", changePage_.at("mc_newpassword"), changePage_.at("mc_effect2")},
                    [this] {
                        changePage_.at("btn_change").setVisible(changeKeypad_.complete());
                        // Takes the cursor back from state 2, where btnChange leaves it after a
                        // change.
                        changePage_.at("mc_cursor").gotoAndStop(1);
                    }),
      resetKeypad_(
          root, {resetPage_, "mc_rekey", resetPage_.at("mc_repassword"), resetPage_.at("mc_reeffect")},
          [this] { resetPage_.at("btn_ok").setVisible(resetKeypad_.complete()); },
          [this] { return isResting(resetPage_.at("mc_reseteffect")); }),
      needs_(root, upgradePage_,
             {.rows = 3,
              .idStem = "1_",
              .effectStem = "mc_effect",
              .origin = Origin::VaultPopup,
              .shortageSound = Effect::Press,
              .noRoom = [this](Piece) { upgradePage_.at("txt_message").setText(texts::materialsFull); }}) {
    wirePage(Page::DailyBonus, "vaultdailybonus", &VaultPopup::enterDailyBonus);
    wirePage(Page::PasswordChange, "passwordchange", &VaultPopup::enterPasswordChange);
    wirePage(Page::Upgrade, "vaultupgrade", &VaultPopup::enterUpgrade);
    wirePage(Page::PasswordReset, "pnreset", &VaultPopup::enterPasswordReset);

    // Shared by three pages. The password reset gets no such control: it ends through btn_ok and
    // its effect.
    const auto dismiss = [this] {
        root_.sound.gameEffectSound(Effect::Close);
        close();
    };
    bonusPage_.at("btn_dx").onPress(dismiss);
    changePage_.at("btn_px").onPress(dismiss);
    upgradePage_.at("btn_ux").onTap(dismiss);

    changePage_.at("btn_change").onPress([this] { btnChange(); });
    upgradePage_.at("btn_upgrade").onTap([this] { btnUpgrade(); });
    resetPage_.at("btn_ok").onPress([this] { btnOk(); });
    onEffectEnd(upgradePage_.at("mc_upgradeeffect"), [this] { upgradeEnded(); });
    onEffectEnd(resetPage_.at("mc_reseteffect"), [this] { close(); });
}

// The label names the opening effect: "vaultupgrade" gives "mc_vaultupgradeeffect". The step from
// opening to page bypasses goTo, as isOpen is true on both sides of it.
void VaultPopup::wirePage(Page page, std::string_view label, void (VaultPopup::*enter)()) {
    onPoppedIn(clip_.at("mc_" + std::string(label) + "effect"), [this, page, enter] {
        clip_.gotoAndStop(static_cast<int>(page));
        (this->*enter)();
    });
}

void VaultPopup::open(Page page) {
    goTo(static_cast<int>(page) + pageCount);
}

void VaultPopup::goTo(int state) {
    clip_.gotoAndStop(state);
    // Told after the state has changed, so that isOpen already answers for the new state.
    root_.screens.popupsChanged();
}

void VaultPopup::showDailyBonus(const DailyBonus& bonus) {
    // Kept until the opening has ended, when enterDailyBonus reads it.
    bonus_ = bonus;
    root_.sound.gameEffectSound(Effect::Notice);
    open(Page::DailyBonus);
}

bool VaultPopup::back() {
    // Compares with the pages only, so the answer is false during an opening as well.
    const bool closes = shows(Page::DailyBonus) || shows(Page::PasswordChange);
    if (closes) {
        close();
    }
    return closes;
}

int VaultPopup::passwordLength() const {
    return tables::vaultPasswordLength(root_.record.quorvelGameVaultLevelNum);
}

void VaultPopup::enterDailyBonus() {
    playEffect(bonusPage_.at("mc_dailybonuseffect"));
    bonusPage_.at("txt_exp").setNumber(bonus_.dailyBonusExpNum);
    bonusPage_.at("txt_gold").setNumber(bonus_.dailyBonusGoldNum);
}

void VaultPopup::enterPasswordChange() {
    changePage_.at("btn_change").setVisible(false);
    changePage_.at("txt_currentpassword").setText(root_.record.quorvelGameVaultPN);
    fitDisplay(changePage_, "mc_newpassword", passwordLength());
    changeKeypad_.begin(passwordLength());
}

void VaultPopup::btnChange() {
    // A refusal raises the cash shortage and leaves the page and the typed digits as they are.
    if (!root_.upgrades.vaultPasswordChangeProc(changeKeypad_.pText())) {
        root_.sound.gameEffectSound(Effect::Press);
        root_.popups.raiseCashShortage(Origin::VaultPopup);
        return;
    }
    root_.sound.gameEffectSound(Effect::PasswordSet);
    changePage_.at("btn_change").setVisible(false);
    changePage_.at("txt_currentpassword").setText(root_.record.quorvelGameVaultPN);
    changePage_.at("mc_cursor").gotoAndStop(2);
    playEffect(changePage_.at("mc_effect"));
}

void VaultPopup::enterUpgrade() {
    // Needs a level above the present one, so the upgrade page must not be opened at the top
    // level.
    const int next = root_.record.quorvelGameVaultLevelNum + 1;
    upgradePage_.at("mc_nextlevel").gotoAndStop(next);
    upgradePage_.at("mc_nextmaxnum").gotoAndStop(next);
    upgradePage_.at("mc_nextmaxnum.txt_num").setNumber(tables::vaultCapacity(next));
    // Shows the length as zeros: a length of 3 gives "000".
    upgradePage_.at("txt_pwlength")
        .setText(std::string(static_cast<std::size_t>(tables::vaultPasswordLength(next)), '0'));
    vaultUpgradeInfoSet();
}

void VaultPopup::vaultUpgradeInfoSet() {
    // VaultScreen calls this after saves, whatever page shows. During the upgrade effect a redraw
    // would bring back the button that btnUpgrade has hidden.
    if (!shows(Page::Upgrade) || !isResting(upgradePage_.at("mc_upgradeeffect"))) {
        return;
    }
    const int level = root_.record.quorvelGameVaultLevelNum;
    const Cost cost = tables::vaultUpgradeCost(level);
    // Both calls stand before the && on purpose of their drawing: joined in one expression,
    // missing materials would skip the level and gold display.
    const bool materialsMet = needs_.show(cost.needs);
    const bool restMet =
        showLevelAndGoldNeeds(root_, upgradePage_, tables::vaultUpgrades[level].playerLevel, cost.gold);
    upgradePage_.at("btn_upgrade").setVisible(materialsMet && restMet);
    upgradePage_.at("txt_message").setText("");
}

void VaultPopup::btnUpgrade() {
    if (!root_.upgrades.vaultUpgradeProc()) {
        // Nothing was upgraded, so the needs are drawn again from the present record.
        vaultUpgradeInfoSet();
        return;
    }
    root_.sound.gameEffectSound(Effect::Upgrade);
    // With both controls gone, the page is left through upgradeEnded when the effect is over.
    upgradePage_.at("btn_ux").setVisible(false);
    upgradePage_.at("btn_upgrade").setVisible(false);
    playEffect(upgradePage_.at("mc_upgradeeffect"));
}

void VaultPopup::upgradeEnded() {
    // The record holds the new level by now, so the level below is the old one. Going from two
    // digits to three asks for a new password; an equal length just closes.
    if (passwordLength() > tables::vaultPasswordLength(root_.record.quorvelGameVaultLevelNum - 1)) {
        open(Page::PasswordReset);
    } else {
        close();
    }
}

void VaultPopup::enterPasswordReset() {
    resetPage_.at("btn_ok").setVisible(false);
    fitDisplay(resetPage_, "mc_repassword", passwordLength());
    resetKeypad_.begin(passwordLength());
}

void VaultPopup::btnOk() {
    // Hidden before the reset is sent, so that no second press can send it again while the closing
    // effect plays.
    resetPage_.at("btn_ok").setVisible(false);
    root_.sound.gameEffectSound(Effect::PasswordSet);
    root_.upgrades.vaultPasswordResetProc(resetKeypad_.pText());
    playEffect(resetPage_.at("mc_reseteffect"));
}

} // namespace game
