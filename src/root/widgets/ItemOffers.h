#pragma once

#include "economy/ItemTables.h"
#include "platform/Element.h"

namespace game {

class GameRoot;

/// The mine items or the vault items, offered where they are used: `item-offer` pieces named `mc_item1` and so on.
class ItemOffers {
public:
    ItemOffers(GameRoot& root, platform::Element& page, ItemGroup group);
    ItemOffers(const ItemOffers&) = delete;
    ItemOffers& operator=(const ItemOffers&) = delete;

    void show() const;

private:
    int count() const;
    void itemBuyProc(int number) const;

    GameRoot& root_;
    platform::Element& page_;
    ItemGroup group_;
};

} // namespace game
