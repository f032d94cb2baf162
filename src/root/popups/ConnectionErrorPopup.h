#pragma once

#include "root/popups/Popup.h"

namespace game {

/// The server cannot be reached, and the only way on is to end the app.
class ConnectionErrorPopup : public Popup {
public:
    ConnectionErrorPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
    void dismiss() override {}
};

} // namespace game
