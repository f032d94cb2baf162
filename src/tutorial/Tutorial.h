#pragma once

#include "root/View.h"
#include "tutorial/Chapter.h"

namespace game {

/// The overlay that walks a new player through the screens. `Navigation::isTutorialModeNum` says whether it shows.
class Tutorial : public View {
public:
    explicit Tutorial(GameRoot& owner);

    void tutoMCOpen(Chapter chapter);
    void tutoMCClose();
    /// What a screen calls from its set-up: opens the chapter unless it is done, and says whether it did.
    bool openIfDue(Chapter chapter);

    /// The three moments at which a screen moves the overlay on while it shows.
    void miningRunEnded();
    void passwordOpened();
    void stagedPurchaseEnded();
};

} // namespace game
