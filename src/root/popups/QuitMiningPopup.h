#pragma once

#include "root/popups/Popup.h"

namespace game {

/// Asks whether to give up the mining run, which goes on underneath.
class QuitMiningPopup : public Popup {
public:
    QuitMiningPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
};

} // namespace game
