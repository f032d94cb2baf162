#pragma once

#include "root/popups/Popup.h"

namespace game {

/// Asks whether to buy an item.
class ItemBuyPopup : public Popup {
public:
    ItemBuyPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

/// Asks whether to buy a Gold package.
class GoldBuyPopup : public Popup {
public:
    GoldBuyPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

/// Shows what was bought. The purchase ends however it goes away, also when another popup takes its place.
class ReceiptPopup : public Popup {
public:
    using Popup::Popup;

    void leave() override;
};

/// The receipt of an item.
class ItemBoughtPopup : public ReceiptPopup {
public:
    ItemBoughtPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

/// The receipt of a Gold package.
class GoldBoughtPopup : public ReceiptPopup {
public:
    GoldBoughtPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

} // namespace game
