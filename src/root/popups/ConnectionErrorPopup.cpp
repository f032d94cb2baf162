/*
 * Shows the notice and ends the app from its button. The button calls the shell directly instead
 * of using `dismissing()`, because this kind's `dismiss` does nothing and would leave the player
 * on the popup.
 */
#include "root/popups/ConnectionErrorPopup.h"

#include "platform/Shell.h"
#include "root/GameRoot.h"

namespace game {
namespace {

constexpr Text checkConnection{
    "Wifi or 무선인터넷 연결상태를 확인해 주세요! 인터넷 연결 상태 확인 후 게임을 다시 시작해 주세요!",
    "Please check the Wifi or wireless internet connection! Please check your internet connection and restart the "
    "game!"};

} // namespace

ConnectionErrorPopup::ConnectionErrorPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::ConnectionError) {
    view.at("btn_yes10").onPress([this] { root.device.shell.endApp(); });
}

void ConnectionErrorPopup::enter() {
    view.at("txt_exp10").setText(root.say(checkConnection));
}

} // namespace game
