#pragma once

#include "root/popups/Popup.h"

namespace game {

/// The device's store cannot be written. The notice stays until a flush succeeds, and nothing below it can be touched.
class CannotSavePopup : public Popup {
public:
    CannotSavePopup(GameRoot& owner, platform::Element& messageMC) : Popup(owner, messageMC, PopupKind::CannotSave) {}

    void enter() override;
    void dismiss() override {}
};

} // namespace game
