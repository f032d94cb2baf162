#include "root/popups/EventPopup.h"

#include "root/GameRoot.h"

namespace game {

EventPopup::EventPopup(GameRoot& owner, platform::Element& messageMC) : Popup(owner, messageMC, PopupKind::Event) {
    view.at("btn_yes12").onPress(dismissing());
}

void EventPopup::enter() {
    const auto& events = root.news.gameEvents;
    for (int number = 1; number <= events.size(); ++number) {
        view.at("mc_eventtitle12_", number).setText(root.say(events[number].title()));
        view.at("mc_eventtext12_", number).setText(root.say(events[number].notice()));
    }
}

} // namespace game
