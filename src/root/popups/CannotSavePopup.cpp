/*
 * Writes its notice afresh at each showing; it wires no closing control, and its `dismiss` does
 * nothing.
 */
#include "root/popups/CannotSavePopup.h"

#include "root/GameRoot.h"

namespace game {
namespace {

constexpr Text freeSomeSpace{
    "기기에 게임을 저장할 수 없습니다. 기기의 저장 공간을 조금 비워 주세요! 저장이 되면 이 창은 저절로 닫힙니다.",
    "The game cannot save on this device. Please free some storage space! This notice closes by itself once the game "
    "has saved."};

} // namespace

void CannotSavePopup::enter() {
    view.at("txt_exp18").setText(root.say(freeSomeSpace));
}

} // namespace game
