#include "root/TopBar.h"

#include "root/GameRoot.h"

namespace game {

TopBar::TopBar(GameRoot& owner) : View(owner, "top-bar") {
    root.screens.holder(Holder::TopBar).attach(clip());
    setVisible(false);
}

void TopBar::mainInfoSet() {}

} // namespace game
