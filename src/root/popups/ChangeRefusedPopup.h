#pragma once

#include "root/popups/Popup.h"

namespace game {

/// A change that the server refused was undone, with what it cost or paid.
class ChangeRefusedPopup : public Popup {
public:
    ChangeRefusedPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

} // namespace game
