/*
 * Closes popups through the virtual `dismiss`, so a kind's override also governs its closing
 * control.
 */
#include "root/popups/Popup.h"

#include "root/GameRoot.h"

namespace game {

void Popup::dismiss() {
    root.popups.messageMCClose();
}

platform::Element::Handler Popup::dismissing() {
    return [this] {
        root.sound.gameEffectSound(Effect::Close);
        dismiss();
    };
}

} // namespace game
