/*
 * Hangs the follow-up on a late state of the clip, then plays it from state 2 with the new words.
 */
#include "root/widgets/TextMessageClip.h"

namespace game {
namespace {

constexpr int actionState = 31;

} // namespace

void TextMessageClip::show(std::string_view text, platform::Element::Handler then) {
    clip_.onState(actionState, std::move(then));
    clip_.gotoAndPlay(2);
    clip_.at("txt_message").setText(text);
}

} // namespace game
