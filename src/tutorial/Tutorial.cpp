#include "tutorial/Tutorial.h"

#include "root/GameRoot.h"

namespace game {

Tutorial::Tutorial(GameRoot& owner) : View(owner, "tutorial") {}

void Tutorial::tutoMCOpen(Chapter /*chapter*/) {}

void Tutorial::tutoMCClose() {
    clip().detach();
    root.flags.isTutorialModeNum = false;
}

bool Tutorial::openIfDue(Chapter chapter) {
    if (root.store.chapterDone(chapter)) {
        return false;
    }
    tutoMCOpen(chapter);
    return true;
}

void Tutorial::miningRunEnded() {}

void Tutorial::passwordOpened() {}

void Tutorial::stagedPurchaseEnded() {}

} // namespace game
