#pragma once

#include "platform/Element.h"
#include "root/VisitLists.h"
#include "root/widgets/DragList.h"
#include "root/widgets/TextMessageClip.h"
#include "social/HoldButton.h"

namespace game {

class GameRoot;

/// The page of the stand's popup on which the player makes up a box: a kind, a count and a price.
class RegisterPage {
public:
    RegisterPage(GameRoot& root, platform::Element& popup);

    /// Starts afresh, with no kind chosen.
    void enter();
    void leave();

    bool hasChoice() const { return offer_.typ != 0; }
    const SaleSlot& offer() const { return offer_; }

private:
    enum class Direction { Down = -1, Up = 1 };

    HoldButton priceButton(std::string_view name, Direction direction);
    int held(int kind) const;
    /// What the chosen jewels are worth at the level of their machine.
    Amount worth() const;
    Amount priceCeiling() const;

    void choose(int kind);
    void stepCount(Direction direction);
    void setCount(int count);
    /// False once the price has reached a bound.
    bool movePrice(Direction direction, Amount step);
    void refresh();
    void offerRegistration(bool offered);

    GameRoot& root_;
    platform::Element& popup_;
    DragList list_;
    TextMessageClip message_;
    HoldButton raisePrice_;
    HoldButton lowerPrice_;
    SaleSlot offer_;
};

} // namespace game
