/*
 * Lets the player put together a box of jewels for sale: a kind from the list, a count and a
 * price. The choice lives in offer_, and every change to it ends in refresh(), which redraws the
 * page and decides which step buttons are visible. Changing the count sets the price back to the
 * jewels' worth, so a price is adjusted after the count. enter() starts with an empty offer, and
 * leave() stops the timers and the list.
 */
#include "social/RegisterPage.h"

#include "root/GameRoot.h"
#include "root/widgets/DigitPlaces.h"
#include "root/widgets/Pieces.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

constexpr Text tooFewToSell{"보석은 5개 이상 등록이 가능합니다!", "More than 5 Jewel can be registered!"};
constexpr Text noMoreHeld{"가지고 있는 보석을 모두 담았어요!", "That is all you have of this jewel!"};
constexpr Text chooseJewel{"판매할 보석을\n골라 주세요", "Choose a jewel\nto sell"};
constexpr Text worthOfOne{"개당 가치 ", "Worth each: "};

constexpr platform::Rect listLimits{31, -250, 0, 379};
constexpr float tapDistance = 4;

constexpr Amount lowestPrice = 1;
/// How much more than their worth may be asked for the jewels of a box.
constexpr Amount highestMarkUp = 50;
/// A held price button moves prices above this by so much at a time.
constexpr Amount fastStep = 10;

} // namespace

RegisterPage::RegisterPage(GameRoot& root, platform::Element& popup)
    : root_(root), popup_(popup), list_(popup.at("mc_jewelholdclip"), listLimits, tapDistance),
      message_(popup.at("mc_textmessage")), raisePrice_(priceButton("btn_goldplus", Direction::Up)),
      lowerPrice_(priceButton("btn_goldminus", Direction::Down)) {
    for (int kind = 1; kind <= tables::jewelMachineMaxNum; ++kind) {
        list_.onTap(popup.at("mc_jewelholdclip.btn_blank", kind), [this, kind] { choose(kind); });
    }
    popup.at("btn_jewelplus").onPress([this] { stepCount(Direction::Up); });
    popup.at("btn_jewelminus").onPress([this] { stepCount(Direction::Down); });
}

HoldButton RegisterPage::priceButton(std::string_view name, Direction direction) {
    const auto step = [this, direction] {
        if (hasChoice()) {
            root_.sound.gameEffectSound(Effect::SaleChange);
            movePrice(direction, 1);
        }
    };
    const auto repeat = [this, direction] {
        // Above 10 a held button moves by 10, otherwise by 1: going down from 25 gives 15, 5, 4,
        // 3, 2, 1 and stops; going up from 9 gives 10, 11, 21.
        return hasChoice() && movePrice(direction, offer_.price > fastStep ? fastStep : 1);
    };
    // Returned as a braced value, the button is built directly in the member it initializes; its
    // handlers capture its address, so it must not be moved afterwards.
    return {popup_.at(name), step, repeat};
}

void RegisterPage::enter() {
    const platform::Element& list = popup_.at("mc_jewelholdclip");
    for (int kind = 1; kind <= tables::jewelMachineMaxNum; ++kind) {
        list.at("txt_kind", kind).setText(root_.say(tables::kinds[kind].name));
        list.at("txt_num", kind).setNumber(held(kind));
        // A kind held in too small a number is dimmed but can still be tapped; choose() then
        // explains why it cannot be sold.
        list.at("mc_kind", kind).setOpacity(held(kind) < tables::jewelSaleMinNum ? 0.45F : 1);
    }
    list_.arm();
    offer_ = {};
    refresh();
    // The tutorial points at the button without choosing anything.
    offerRegistration(root_.flags.isTutorialModeNum);
}

void RegisterPage::leave() {
    // A price button still held when the page goes would otherwise keep changing the price from
    // its timer.
    raisePrice_.stop();
    lowerPrice_.stop();
    list_.disarm();
}

int RegisterPage::held(int kind) const {
    return root_.wallet.spare(Piece::jewel(kind));
}

Amount RegisterPage::worth() const {
    return Amount{offer_.cnt} * root_.record.jewelPrice(offer_.typ);
}

Amount RegisterPage::priceCeiling() const {
    // Six jewels worth 8 each start at a price of 48 and may be offered for up to 98.
    return worth() + highestMarkUp;
}

void RegisterPage::choose(int kind) {
    if (held(kind) >= tables::jewelSaleMinNum) {
        offer_.typ = kind;
        setCount(tables::jewelSaleMinNum);
    } else {
        root_.sound.gameEffectSound(Effect::Press);
        message_.show(root_.say(tooFewToSell));
        // A kind that cannot be sold also drops the earlier choice, so the registration button
        // goes away with it.
        offer_ = {};
        refresh();
    }
    offerRegistration(hasChoice());
}

void RegisterPage::stepCount(Direction direction) {
    if (!hasChoice()) {
        return;
    }
    const int count = offer_.cnt + static_cast<int>(direction);
    // Only the stock is checked here; the least and greatest count for a sale rest on refresh(),
    // which hides the button at either limit.
    if (count <= held(offer_.typ)) {
        setCount(count);
    } else {
        root_.sound.gameEffectSound(Effect::Press);
        message_.show(root_.say(noMoreHeld));
    }
}

void RegisterPage::setCount(int count) {
    root_.sound.gameEffectSound(Effect::SaleChange);
    offer_.cnt = count;
    // Any price the player had set is given up, because the ceiling moves with the count.
    offer_.price = worth();
    refresh();
}

bool RegisterPage::movePrice(Direction direction, Amount step) {
    // The callers check for a choice first. A step that would pass a limit lands on it: with a
    // ceiling of 98, raising 91 by 10 gives 98.
    offer_.price = std::clamp(offer_.price + step * static_cast<int>(direction), lowestPrice, priceCeiling());
    refresh();
    // False at either limit, which ends the repetition of a held button.
    return offer_.price > lowestPrice && offer_.price < priceCeiling();
}

void RegisterPage::refresh() {
    for (int kind = 1; kind <= tables::jewelMachineMaxNum; ++kind) {
        popup_.at("mc_jewelholdclip.mc_chosen", kind).setVisible(kind == offer_.typ);
    }
    popup_.at("mc_jewel").setVisible(hasChoice());
    popup_.at("txt_worth").setVisible(hasChoice());
    popup_.at("txt_choice").setText(root_.say(hasChoice() ? tables::kinds[offer_.typ].name : chooseJewel));
    popup_.at("txt_price").setNumber(offer_.price);
    // Without a choice there is no kind to look up, so the count reads "00" and the step buttons
    // stay as they were; their handlers ignore presses in that case.
    if (!hasChoice()) {
        showDigits(popup_.at("mc_num"), "00");
        return;
    }
    popup_.at("mc_jewel").gotoAndStop(offer_.typ);
    popup_.at("txt_worth")
        .setText(std::string(root_.say(worthOfOne)) + std::to_string(root_.record.jewelPrice(offer_.typ)));
    showDigits(popup_.at("mc_num"), offer_.cnt);
    popup_.at("btn_jewelminus").setVisible(offer_.cnt > tables::jewelSaleMinNum);
    popup_.at("btn_jewelplus").setVisible(offer_.cnt < tables::jewelSaleMaxNum);
    popup_.at("btn_goldminus").setVisible(offer_.price > lowestPrice);
    popup_.at("btn_goldplus").setVisible(offer_.price < priceCeiling());
}

void RegisterPage::offerRegistration(bool offered) {
    popup_.at("btn_sale").setVisible(offered);
    // The effect follows the choice and not `offered`, so in the tutorial the button can stand
    // there without it.
    setEffect(popup_.at("btn_sale.mc_effect"), hasChoice());
}

} // namespace game
