#include "root/QuitConfirmation.h"

#include "root/GameRoot.h"

namespace game {

QuitConfirmation::QuitConfirmation(GameRoot& owner) : View(owner, "quit-confirmation") {}

void QuitConfirmation::gameendMCOpen() {
    root.screens.holder(Holder::Quit).attach(clip());
}

void QuitConfirmation::gameendMCClose() {
    clip().detach();
}

} // namespace game
