/*
 * Draws one crate by sending its clip to a numbered frame and reads the state back from that same
 * clip, so a box keeps no state of its own. show() paints a slot. Both effects end in whenOver(),
 * which turns the box inert before it hands control to the caller, who may then read the new
 * state.
 */
#include "social/SaleBox.h"

#include "root/widgets/DigitPlaces.h"
#include "root/widgets/Pieces.h"

#include <string>

namespace game {

void SaleBox::show(const SaleSlot& slot, Whose stand) {
    // playCollection() hides this button, so a repaint has to bring it back.
    clip_.at("btn_blank").setVisible(true);
    if (slot.status == SaleSlot::Status::OnSale) {
        goTo(State::OnSale);
        clip_.at("mc_jewel").gotoAndStop(slot.typ);
        showDigits(clip_.at("mc_num"), slot.cnt);
        clip_.at("txt_price").setNumber(slot.price);
    } else if (stand == Whose::Other) {
        goTo(State::Inert);
    } else if (slot.status == SaleSlot::Status::Sold) {
        goTo(State::Sold);
        showDigits(clip_.at("mc_goldnum.mc_num"), slot.price);
    } else {
        goTo(State::Empty);
    }
}

void SaleBox::playPurchase(const SaleSlot& slot, platform::Element::Handler done) {
    platform::Element& effect = clip_.at("mc_jeweleffect");
    clip_.at("mc_jewel").setVisible(false);
    effect.setVisible(true);
    effect.at("mc_jewel").gotoAndStop(slot.typ);
    effect.at("mc_textclip.txt_num").setText("+" + std::to_string(slot.cnt));
    whenOver(effect, std::move(done));
    playEffect(effect);
}

void SaleBox::playCollection(platform::Element::Handler done) {
    platform::Element& gold = clip_.at("mc_gold");
    clip_.at("btn_blank").setVisible(false);
    whenOver(gold, std::move(done));
    gold.gotoAndPlay("get");
    playEffect(clip_.at("mc_goldnum"));
}

void SaleBox::whenOver(platform::Element& effect, platform::Element::Handler done) {
    // Copies the box instead of capturing this, since callers may use a temporary SaleBox that is
    // gone before the effect ends; the clip behind it must live on.
    onEffectEnd(effect, [box = *this, done = std::move(done)]() mutable {
        box.goTo(State::Inert);
        done();
    });
}

} // namespace game
