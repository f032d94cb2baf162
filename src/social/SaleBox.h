#pragma once

#include "platform/Element.h"
#include "root/VisitLists.h"

namespace game {

/// One crate of the sale stand, as the player sees it.
class SaleBox {
public:
    enum class State { Empty = 1, OnSale, Sold, Inert };

    explicit SaleBox(platform::Element& clip) : clip_(clip) {}

    State state() const { return static_cast<State>(clip_.state()); }
    /// Of another player's boxes only those on sale show.
    void show(const SaleSlot& slot, Whose stand);

    /// Both effects leave the box inert, and then run `done`.
    void playPurchase(const SaleSlot& slot, platform::Element::Handler done);
    void playCollection(platform::Element::Handler done);

private:
    void goTo(State state) { clip_.gotoAndStop(static_cast<int>(state)); }
    void whenOver(platform::Element& effect, platform::Element::Handler done);

    platform::Element& clip_;
};

} // namespace game
