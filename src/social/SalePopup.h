#pragma once

#include "platform/Element.h"
#include "root/VisitLists.h"
#include "social/RegisterPage.h"

#include <functional>

namespace game {

class GameRoot;

/// The popup of the player's own stand: its register page fills an empty box, its cancel page withdraws one on sale.
class SalePopup {
public:
    /// What the stand does once the player has confirmed a page. The popup shows "saving" until it is closed.
    struct Orders {
        std::function<void(int box, const SaleSlot& offer)> sell;
        std::function<void(int box)> withdraw;
    };

    SalePopup(GameRoot& root, platform::Element& clip, Orders orders);

    void openRegisterPage(int box) { open(State::OpeningSale, box); }
    void openCancelPage(int box) { open(State::OpeningCancel, box); }
    /// At once, without the opening.
    void showRegisterPage();
    void close() { goTo(State::Closed); }
    /// Closes a page; an opening and the saving go on.
    void back();
    bool isOpen() const { return state() != State::Closed; }

private:
    enum class State { Closed = 1, Sale, Cancel, Saving, OpeningSale, OpeningCancel };

    State state() const { return static_cast<State>(clip_.state()); }
    void goTo(State state);
    void open(State opening, int box);
    void cancelJewelSet();
    void btnSale();
    void btnJewelcancel();

    GameRoot& root_;
    platform::Element& clip_;
    Orders orders_;
    RegisterPage registerPage_;
    int isJewelSaleNo_ = 1;
};

} // namespace game
