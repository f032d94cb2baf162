/*
 * Creates the popup objects and hands them to the caller, who owns them through the returned list.
 * They share one root and one popup object and keep references to both, so these must outlive the
 * list. The constructors wire their controls straight away, so a second call with the same popup
 * object would wire them again. A new kind that shows or does something needs its line here.
 */
#include "root/popups/CannotSavePopup.h"
#include "root/popups/ChangeRefusedPopup.h"
#include "root/popups/ConnectionErrorPopup.h"
#include "root/popups/CouponPopups.h"
#include "root/popups/EventPopup.h"
#include "root/popups/HelpViewPopup.h"
#include "root/popups/LevelUpPopup.h"
#include "root/popups/MachineUpgradePopup.h"
#include "root/popups/Popup.h"
#include "root/popups/PurchasePopups.h"
#include "root/popups/QuitMiningPopup.h"
#include "root/popups/ShortagePopups.h"

namespace game {

std::vector<std::unique_ptr<Popup>> makePopups(GameRoot& root, platform::Element& messageMC) {
    std::vector<std::unique_ptr<Popup>> popups;
    popups.push_back(std::make_unique<MachineUpgradePopup>(root, messageMC));
    popups.push_back(std::make_unique<CashShortagePopup>(root, messageMC));
    popups.push_back(std::make_unique<GoldShortagePopup>(root, messageMC));
    popups.push_back(std::make_unique<ItemBuyPopup>(root, messageMC));
    popups.push_back(std::make_unique<ItemBoughtPopup>(root, messageMC));
    popups.push_back(std::make_unique<LevelUpPopup>(root, messageMC));
    popups.push_back(std::make_unique<QuitMiningPopup>(root, messageMC));
    popups.push_back(std::make_unique<GoldBuyPopup>(root, messageMC));
    popups.push_back(std::make_unique<GoldBoughtPopup>(root, messageMC));
    popups.push_back(std::make_unique<ConnectionErrorPopup>(root, messageMC));
    popups.push_back(std::make_unique<HelpViewPopup>(root, messageMC));
    popups.push_back(std::make_unique<EventPopup>(root, messageMC));
    popups.push_back(std::make_unique<CouponPopup>(root, messageMC));
    // Needed although `CouponPopup` draws the reward: this object wires the button that closes it.
    popups.push_back(std::make_unique<CouponRewardPopup>(root, messageMC));
    popups.push_back(std::make_unique<CannotSavePopup>(root, messageMC));
    popups.push_back(std::make_unique<ChangeRefusedPopup>(root, messageMC));
    return popups;
}

} // namespace game
