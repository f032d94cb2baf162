/*
 * Fills one card for each event and hides a card that has neither title nor notice. The cards'
 * heights are gathered in the same pass, before a lone card may be moved.
 */
#include "root/popups/EventPopup.h"

#include "root/GameRoot.h"

#include <vector>

namespace game {

EventPopup::EventPopup(GameRoot& owner, platform::Element& messageMC) : Popup(owner, messageMC, PopupKind::Event) {
    view.at("btn_yes12").onPress(dismissing());
}

void EventPopup::enter() {
    const auto& events = root.news.gameEvents;
    std::vector<platform::Element*> shown;
    float middle = 0;
    for (int number = 1; number <= events.size(); ++number) {
        const std::string_view title = root.say(events[number].title());
        const std::string_view notice = root.say(events[number].notice());
        platform::Element& card = view.at("mc_eventcard12_", number);
        // Averages the heights of all the cards, hidden ones included: two cards at 100 and 300
        // add 50 and 150, which puts `middle` at 200.
        middle += card.y() / static_cast<float>(events.size());
        card.setVisible(!title.empty() || !notice.empty());
        card.at("mc_eventtitle12_", number).setText(title);
        card.at("mc_eventtext12_", number).setText(notice);
        if (card.visible()) {
            shown.push_back(&card);
        }
    }
    // A notice that the server left empty leaves no gap: the other one stands in the middle.
    if (shown.size() == 1) {
        shown.front()->setY(middle);
    }
}

} // namespace game
