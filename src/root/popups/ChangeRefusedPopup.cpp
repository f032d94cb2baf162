/*
 * Reports the undone change and closes through the common handler. Nothing here touches the record
 * or the balances, so the undoing has to be done apart from this popup.
 */
#include "root/popups/ChangeRefusedPopup.h"

#include "root/GameRoot.h"

namespace game {
namespace {

constexpr Text changeUndone{
    "서버가 방금의 변경을 받아들이지 않아 되돌렸어요. Gold, Cash와 아이템은 서버에 저장된 그대로예요.",
    "The server did not accept that change, so it has been undone. Your Gold, Cash and items "
    "are as the server keeps them."};

} // namespace

ChangeRefusedPopup::ChangeRefusedPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::ChangeRefused) {
    view.at("btn_yes19").onPress(dismissing());
}

void ChangeRefusedPopup::enter() {
    view.at("txt_exp19").setText(root.say(changeUndone));
}

} // namespace game
