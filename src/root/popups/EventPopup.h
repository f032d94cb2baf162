#pragma once

#include "root/popups/Popup.h"

namespace game {

/// The two notices of the event that the server has announced.
class EventPopup : public Popup {
public:
    EventPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

} // namespace game
