/*
 * Fills the cards of one item group and passes a tapped item on to root_.purchases. The
 * constructor attaches the taps once, while show() writes the texts and numbers, so it has to run
 * again before a card reflects a changed holding.
 */
#include "root/widgets/ItemOffers.h"

#include "root/GameRoot.h"
#include "root/Texts.h"

namespace game {

ItemOffers::ItemOffers(GameRoot& root, platform::Element& page, ItemGroup group)
    : root_(root), page_(page), group_(group) {
    for (int number = 1; number <= count(); ++number) {
        page_.at("mc_item", number).onTap([this, number] { itemBuyProc(number); });
    }
}

int ItemOffers::count() const {
    return group_ == ItemGroup::Mine ? tables::gameMineItemMaxNum : tables::gameVaultItemMaxNum;
}

void ItemOffers::show() const {
    for (int number = 1; number <= count(); ++number) {
        const tables::Item& item = tables::item({group_, number});
        const platform::Element& card = page_.at("mc_item", number);
        card.at("txt_name").setText(root_.say(item.name));
        card.at("txt_hold").setText(root_.say(texts::holding));
        card.at("txt_holdnum").setNumber(root_.record.held(tables::ItemId{group_, number}));
        // The currency's enum value doubles as the state number of the picture, so the two must
        // keep the same order.
        card.at("mc_paytype").gotoAndStop(static_cast<int>(item.currency));
        card.at("txt_gold").setNumber(item.price);
        card.at("txt_num").setNumber(item.pieces);
    }
}

void ItemOffers::itemBuyProc(int number) const {
    root_.sound.gameEffectSound(Effect::Press);
    root_.purchases.gameItemBuyPopUp({group_, number});
}

} // namespace game
