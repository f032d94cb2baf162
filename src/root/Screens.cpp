/*
 * Swaps screens in and out of the stage's layers while the objects themselves stay alive in
 * menuMC_. menuProc changes the full screen and menuMCOpen2 the overlay, both through detach and
 * attach, which keep the order of close, detach, attach and open. popupsChanged passes a popup
 * change on to the close controls and the banner.
 */
#include "root/Screens.h"

#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "root/Screen.h"

#include <algorithm>
#include <array>

namespace game {

Screens::Screens(GameRoot& root) : root_(root), holders_(root.device.stage.build("game-root")) {
    root.device.stage.content().attach(*holders_);
}

Screens::~Screens() = default;

platform::Element& Screens::holder(Holder which) const {
    constexpr std::array names{"mc_menuloadclip",  "mc_mainui",          "mc_menuloadclip2",
                               "mc_titleloadclip", "mc_introloadclip",   "mc_messageloadclip",
                               "mc_tutoloadclip",  "mc_gameendloadclip", "mc_alertloadclip"};
    // The names follow the order of Holder: Alert, the ninth, has value 8 and finds
    // mc_alertloadclip.
    return holders_->at(names.at(static_cast<std::size_t>(which)));
}

void Screens::menuProc(ScreenId id) {
    root_.adverts.bannerHide();
    root_.sound.gameBgSoundStop();
    detach(overlay_);
    detach(fullScreen_);

    // Counted after the old screen's close() and before the new one's open(), so requests sent
    // from open() belong to the new visit. Reopening the same screen counts too.
    ++visits_;
    fullScreen_ = id;
    root_.topBar.setVisible(id == ScreenId::MainMap);
    attach(Holder::FullScreen, id);
}

void Screens::menuMCOpen2(ScreenId id) {
    root_.adverts.bannerHide();
    detach(overlay_);
    overlay_ = id;
    attach(Holder::Overlay, id);
}

void Screens::menuMCClose2() {
    if (overlay_ != ScreenId::None) {
        detach(overlay_);
        root_.adverts.bannerShow();
        // The language may have changed meanwhile, or a video may have arrived.
        root_.adverts.adVerCheck();
    }
}

std::vector<Screen*> Screens::attached() const {
    std::vector<Screen*> open;
    for (const ScreenId id : {fullScreen_, overlay_}) {
        if (id != ScreenId::None) {
            open.push_back(&screen(id));
        }
    }
    return open;
}

bool Screens::dialogShows() const {
    return root_.popups.isOpen() || root_.quit.isOpen();
}

bool Screens::popupShows() const {
    const std::vector<Screen*> open = attached();
    return dialogShows() || std::ranges::any_of(open, [](const Screen* shown) { return shown->popupShows(); });
}

void Screens::popupsChanged() {
    for (Screen* shown : attached()) {
        shown->showClose();
    }
    root_.adverts.popupsChanged();
}

void Screens::attach(Holder layer, ScreenId id) {
    holder(layer).attach(screen(id).clip());
    screen(id).open();
    // Comes after open(), which may have changed whether the close control is offered.
    screen(id).showClose();
}

void Screens::detach(ScreenId& shown) {
    if (shown != ScreenId::None) {
        Screen& leaving = screen(shown);
        leaving.close();
        leaving.clip().detach();
        // Cleared last, so gameMenuNum() still names the screen while its close() runs.
        shown = ScreenId::None;
    }
}

} // namespace game
