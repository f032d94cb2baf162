#pragma once

#include "root/Screen.h"

namespace game {

/// A screen that shows its scenery while the server is asked, and its page once the answer is there.
class FetchedScreen : public Screen {
protected:
    using Screen::Screen;

    void showWaiting();
    /// The load came to nothing; the player can only leave.
    void showFailure();
    void showPage() { clip().gotoAndStop(pageState); }
    bool showsPage() const { return clip().state() == pageState; }

private:
    static constexpr int waitingState = 1;
    static constexpr int pageState = 2;
};

} // namespace game
