#pragma once

#include "root/popups/Popup.h"

namespace game {

/// A notice that something could not be paid. It leads back to the machine-upgrade popup when that raised it.
class ShortagePopup : public Popup {
public:
    using Popup::Popup;

    void leave() override;
    void dismiss() override;
};

/// There is too little Cash.
class CashShortagePopup : public ShortagePopup {
public:
    CashShortagePopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

/// There is too little Gold, and the shop sells it.
class GoldShortagePopup : public ShortagePopup {
public:
    GoldShortagePopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;

private:
    void goToShop();
};

} // namespace game
