#pragma once

#include "platform/Element.h"
#include "root/widgets/NeedsPanel.h"

#include <functional>

namespace game {

/// What the next mine area needs, held against needed, and the button that opens it.
class AreaUnlockPopup {
public:
    enum class State { Closed = 1, Page, Opening };

    /// `areaOpened` runs when the area opens, which is before the server has confirmed it.
    AreaUnlockPopup(GameRoot& root, platform::Element& popup, std::function<void()> areaOpened);
    AreaUnlockPopup(const AreaUnlockPopup&) = delete;
    AreaUnlockPopup& operator=(const AreaUnlockPopup&) = delete;

    State state() const { return State{popup_.state()}; }
    void open(int area);
    /// An unlock whose effect has not yet opened the area is called off.
    void close() { show(State::Closed); }

    /// Fills the page from the record, unless the unlock is under way.
    void mineUnlockInfoSet();
    /// Closes the page if it is its area that has opened.
    void unlockConfirmed();

private:
    void show(State state);
    void showPage();
    void btnUnlock();
    void openArea();

    GameRoot& root_;
    platform::Element& popup_;
    std::function<void()> areaOpened_;
    NeedsPanel needs_;
    int area_ = 0;
    bool unlocking_ = false;
};

} // namespace game
