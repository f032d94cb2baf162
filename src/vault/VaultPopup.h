#pragma once

#include "platform/Element.h"
#include "root/widgets/Keypad.h"
#include "root/widgets/NeedsPanel.h"
#include "vault/DailyBonus.h"

namespace game {

/// The pages that open over the player's own vault, one at a time. A page stays open while the screen is away.
class VaultPopup {
public:
    /// The popup's states; the states of their openings follow in the same order.
    enum class Page { None = 1, DailyBonus, PasswordChange, Upgrade, PasswordReset };

    VaultPopup(GameRoot& root, platform::Element& clip);
    VaultPopup(const VaultPopup&) = delete;
    VaultPopup& operator=(const VaultPopup&) = delete;

    void open(Page page);
    /// A page, or its opening, shows.
    bool isOpen() const { return !shows(Page::None); }
    void showDailyBonus(const DailyBonus& bonus);
    /// The Back key closes the daily bonus and the password change; false when neither shows.
    bool back();
    /// Redraws the needs while the upgrade page shows and no upgrade is being celebrated.
    void vaultUpgradeInfoSet();

private:
    bool shows(Page page) const { return clip_.state() == static_cast<int>(page); }
    void close() { goTo(static_cast<int>(Page::None)); }
    void goTo(int state);
    void wirePage(Page page, std::string_view label, void (VaultPopup::*enter)());
    int passwordLength() const;

    void enterDailyBonus();
    void enterPasswordChange();
    void btnChange();
    void enterUpgrade();
    void btnUpgrade();
    void upgradeEnded();
    void enterPasswordReset();
    void btnOk();

    GameRoot& root_;
    platform::Element& clip_;
    platform::Element& bonusPage_;
    platform::Element& changePage_;
    platform::Element& upgradePage_;
    platform::Element& resetPage_;
    Keypad changeKeypad_;
    Keypad resetKeypad_;
    NeedsPanel needs_;
    DailyBonus bonus_;
};

} // namespace game
