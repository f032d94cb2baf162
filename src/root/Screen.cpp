#include "root/Screen.h"

#include "root/GameRoot.h"

namespace game {

void Screen::back() {
    if (this == &root.screens.fullScreen()) {
        root.screens.menuProc(ScreenId::MainMap);
    } else {
        root.screens.menuMCClose2();
    }
}

void Screen::showClose() {
    if (close_ != nullptr) {
        close_->setVisible(closeOffered_ && !root.screens.popupShows());
    }
    const bool overlaid = root.screens.dialogShows();
    for (platform::Element* control : popupCloses_) {
        // A dialog keeps its close control in a group of its own, and leaves the control itself to its popup.
        control->parent()->setVisible(!overlaid);
    }
}

void Screen::offerClose(bool offered) {
    closeOffered_ = offered;
    showClose();
}

} // namespace game
