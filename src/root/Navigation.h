#pragma once

namespace game {

/// The two levels of the main map.
enum class MapLevel { Menu = 1, Machines };

/// Where a shortage notice or a detour to the shop was raised.
enum class Origin { None, MachineUpgrade, MineAreaMap, MiningReady, VaultPopup, StealList, SaleStand, Shop, Costume };

enum class ShopTab { Gold = 2, Items };

enum class HotPlaceBoard { Sale = 1, Steal, Mission };

enum class Whose { Own, Other };

/// Where a sale stand was entered from.
enum class StandRoute { MainMap, BuyList, HotPlace };

/// Where a steal began.
enum class StealRoute { StealList, HotPlace };

/// What screens, popups and answers tell each other about where the player is, came from and goes back to.
/// A flag that only one screen reads and writes belongs to that screen.
struct Navigation {
    MapLevel gameMainNum = MapLevel::Menu;
    /// The machine that the upgrade popup shows.
    int jewelMachineUpgradeNum = 0;
    /// The area of the current or last mining run.
    int miningNum = 0;

    /// Goes back to `None` once its notice or detour is over.
    Origin isPrevMessage = Origin::None;
    ShopTab isShopMenuNum = ShopTab::Items;

    /// The tutorial overlay shows.
    bool isTutorialModeNum = false;
    /// The tutorial's staged purchase, or its practice steal, is under way.
    bool isTutorialSaleNum = false;
    bool isTutorialJewelStealNum = false;

    Whose isJewelSaleWhoNum = Whose::Own;
    StandRoute isJewelBuyGoNum = StandRoute::MainMap;
    Whose isMissionWhoNum = Whose::Own;

    StealRoute isVaultGoNum = StealRoute::StealList;
    /// The next opening of the steal-target list fetches fresh candidates.
    bool openSafeUserLoadNum = true;
    /// The attempt is paid for once the target's vault has been found: "open now" during the cooldown.
    bool isOpenNowNum = false;
    /// The vault screen shows a cracked vault, not the player's own.
    bool isOpenSafeOKNum = false;

    HotPlaceBoard isHotplaceMenuNum = HotPlaceBoard::Sale;
    /// The next opening of the hot place fetches its boards.
    bool hotPlaceDataLoadNum = true;
    /// The row chosen on the steal board.
    int hotPlaceJewelStealSelectNum = 0;
    /// The player chosen on the mission board had nothing to help with; the hot place says so and clears this.
    bool isHotplaceMissionReturnNum = false;
};

} // namespace game
