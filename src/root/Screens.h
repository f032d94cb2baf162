#pragma once

#include "platform/Element.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class BuyListScreen;
class CostumeScreen;
class GameRoot;
class HotPlaceScreen;
class LevelOverlay;
class MainMapScreen;
class MineAreaScreen;
class MiningScreen;
class MissionScreen;
class OptionsOverlay;
class PasswordScreen;
class SaleStandScreen;
class Screen;
class ShopScreen;
class StealListScreen;
class VaultScreen;

/// `Level` and `Options` are overlays above the main map; the others are full screens.
enum class ScreenId {
    None,
    MainMap,
    MineAreas,
    Mining,
    Vault,
    StealList,
    Password,
    SaleStand,
    BuyList,
    Missions,
    Shop,
    Level = 12,
    Options,
    HotPlace,
    Costumes,
};

/// The layers of the stage, from back to front. `Alert` is for the one popup that must lie above even the tutorial.
enum class Holder { FullScreen, TopBar, Overlay, Title, Intro, Popup, Tutorial, Quit, Alert };

/// One stay on a full screen, from its opening to its closing.
enum class VisitId {};

/// The layers of the stage, and the screens that take turns in them.
class Screens {
public:
    explicit Screens(GameRoot& root);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    platform::Element& holder(Holder which) const;
    /// Start-up does this once the record has loaded; nothing below may be used before.
    void createScreens();

    /// The one way to change the full screen. An open overlay closes first.
    void menuProc(ScreenId id);
    /// Opens an overlay above the main map, and closes the open one.
    void menuMCOpen2(ScreenId id);
    void menuMCClose2();

    /// The overlay while one is open, else the full screen; `None` during start-up.
    ScreenId gameMenuNum() const { return overlay_ == ScreenId::None ? fullScreen_ : overlay_; }
    Screen& front() const { return screen(gameMenuNum()); }
    Screen& fullScreen() const { return screen(fullScreen_); }
    /// The full screen and the overlay, as far as they are open.
    std::vector<Screen*> attached() const;

    /// Whether the popup object or the quit question lies over the screens.
    bool dialogShows() const;
    /// Whether a popup lies over the screens: one of those or a popup of an open screen.
    bool popupShows() const;
    /// A popup has opened or closed. The screens' close controls and the banner give way to it.
    void popupsChanged();

    /// An answer for a visit that is over still changes the record, but shows nothing. Note the visit when sending
    /// and ask when the answer comes, or wrap what is to be shown in `duringThisVisit`.
    VisitId thisVisit() const { return VisitId{visits_}; }
    bool stillOn(VisitId visit) const { return visit == thisVisit(); }
    /// A handler that does nothing once the full screen of this moment has been left, even if it was opened again.
    template <typename Handler>
    auto duringThisVisit(Handler handler) const {
        return [this, visit = thisVisit(), handler = std::move(handler)](const auto&... arguments) {
            if (stillOn(visit)) {
                handler(arguments...);
            }
        };
    }

    MainMapScreen& mainMap() const;
    MineAreaScreen& mineAreas() const;
    MiningScreen& mining() const;
    VaultScreen& vault() const;
    StealListScreen& stealList() const;
    PasswordScreen& password() const;
    SaleStandScreen& saleStand() const;
    BuyListScreen& buyList() const;
    MissionScreen& missions() const;
    ShopScreen& shop() const;
    LevelOverlay& level() const;
    OptionsOverlay& options() const;
    HotPlaceScreen& hotPlace() const;
    CostumeScreen& costumes() const;

private:
    Screen& screen(ScreenId id) const { return *menuMC_.at(id); }
    void attach(Holder layer, ScreenId id);
    void detach(ScreenId& shown);

    GameRoot& root_;
    platform::Tree holders_;
    std::map<ScreenId, std::unique_ptr<Screen>> menuMC_;
    ScreenId fullScreen_ = ScreenId::None;
    ScreenId overlay_ = ScreenId::None;
    int visits_ = 0;
};

} // namespace game
