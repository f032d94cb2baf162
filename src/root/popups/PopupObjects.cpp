#include "root/popups/ConnectionErrorPopup.h"
#include "root/popups/LevelUpPopup.h"
#include "root/popups/MachineUpgradePopup.h"
#include "root/popups/Popup.h"
#include "root/popups/PurchasePopups.h"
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
    popups.push_back(std::make_unique<GoldBuyPopup>(root, messageMC));
    popups.push_back(std::make_unique<GoldBoughtPopup>(root, messageMC));
    popups.push_back(std::make_unique<ConnectionErrorPopup>(root, messageMC));
    return popups;
}

} // namespace game
