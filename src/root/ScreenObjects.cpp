// The one file that knows the class of every screen.
#include "economy/CostumeScreen.h"
#include "economy/LevelOverlay.h"
#include "economy/ShopScreen.h"
#include "mainmap/MainMapScreen.h"
#include "mainmap/MineAreaScreen.h"
#include "mainmap/MiningScreen.h"
#include "root/OptionsOverlay.h"
#include "root/Screens.h"
#include "social/BuyListScreen.h"
#include "social/HotPlaceScreen.h"
#include "social/MissionScreen.h"
#include "social/SaleStandScreen.h"
#include "vault/PasswordScreen.h"
#include "vault/StealListScreen.h"
#include "vault/VaultScreen.h"

namespace game {

// Fills menuMC_ with one object for each id that screen() can look up. None and the gap at 11,
// between Shop (10) and Level (12), get no entry, so at() throws for them. While a constructor
// runs, the screens made after it are not in the map yet, so it must not ask Screens for them. A
// second call would destroy the existing screens and leave references to them dangling.
void Screens::createScreens() {
    menuMC_[ScreenId::MainMap] = std::make_unique<MainMapScreen>(root_);
    menuMC_[ScreenId::MineAreas] = std::make_unique<MineAreaScreen>(root_);
    menuMC_[ScreenId::Mining] = std::make_unique<MiningScreen>(root_);
    menuMC_[ScreenId::Vault] = std::make_unique<VaultScreen>(root_);
    menuMC_[ScreenId::StealList] = std::make_unique<StealListScreen>(root_);
    menuMC_[ScreenId::Password] = std::make_unique<PasswordScreen>(root_);
    menuMC_[ScreenId::SaleStand] = std::make_unique<SaleStandScreen>(root_);
    menuMC_[ScreenId::BuyList] = std::make_unique<BuyListScreen>(root_);
    menuMC_[ScreenId::Missions] = std::make_unique<MissionScreen>(root_);
    menuMC_[ScreenId::Shop] = std::make_unique<ShopScreen>(root_);
    // Overlays live in the same map as the full screens; only the layer passed to attach() tells
    // them apart.
    menuMC_[ScreenId::Level] = std::make_unique<LevelOverlay>(root_);
    menuMC_[ScreenId::Options] = std::make_unique<OptionsOverlay>(root_);
    menuMC_[ScreenId::HotPlace] = std::make_unique<HotPlaceScreen>(root_);
    menuMC_[ScreenId::Costumes] = std::make_unique<CostumeScreen>(root_);
}

// The accessors are defined here because static_cast from Screen needs the complete derived class,
// which Screens.h only declares. The cast is unchecked: the class named must be the one
// createScreens() stored under the same id, so change both together.
MainMapScreen& Screens::mainMap() const {
    return static_cast<MainMapScreen&>(screen(ScreenId::MainMap));
}

MineAreaScreen& Screens::mineAreas() const {
    return static_cast<MineAreaScreen&>(screen(ScreenId::MineAreas));
}

MiningScreen& Screens::mining() const {
    return static_cast<MiningScreen&>(screen(ScreenId::Mining));
}

VaultScreen& Screens::vault() const {
    return static_cast<VaultScreen&>(screen(ScreenId::Vault));
}

StealListScreen& Screens::stealList() const {
    return static_cast<StealListScreen&>(screen(ScreenId::StealList));
}

PasswordScreen& Screens::password() const {
    return static_cast<PasswordScreen&>(screen(ScreenId::Password));
}

SaleStandScreen& Screens::saleStand() const {
    return static_cast<SaleStandScreen&>(screen(ScreenId::SaleStand));
}

BuyListScreen& Screens::buyList() const {
    return static_cast<BuyListScreen&>(screen(ScreenId::BuyList));
}

MissionScreen& Screens::missions() const {
    return static_cast<MissionScreen&>(screen(ScreenId::Missions));
}

ShopScreen& Screens::shop() const {
    return static_cast<ShopScreen&>(screen(ScreenId::Shop));
}

// Reaches the overlay whether or not it is open, since detaching a clip leaves its object in the
// map.
LevelOverlay& Screens::level() const {
    return static_cast<LevelOverlay&>(screen(ScreenId::Level));
}

OptionsOverlay& Screens::options() const {
    return static_cast<OptionsOverlay&>(screen(ScreenId::Options));
}

HotPlaceScreen& Screens::hotPlace() const {
    return static_cast<HotPlaceScreen&>(screen(ScreenId::HotPlace));
}

// Like the accessors above, throws std::out_of_range when called before createScreens().
CostumeScreen& Screens::costumes() const {
    return static_cast<CostumeScreen&>(screen(ScreenId::Costumes));
}

} // namespace game
