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

} // namespace game
