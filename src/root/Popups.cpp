#include "root/Popups.h"

#include "root/GameRoot.h"

namespace game {

class Popup {};

Popups::Popups(GameRoot& root, platform::Element& holder) : root_(root), holder_(holder) {}

Popups::~Popups() = default;

void Popups::messageMCOpen(PopupKind kind) {
    if (!isFinal()) {
        isMessageFrame_ = kind;
    }
    root_.experience.payLevelRewards();
}

void Popups::messageMCClose() {
    if (!isFinal()) {
        isMessageFrame_.reset();
    }
}

void Popups::turnInto(PopupKind kind) {
    messageMCOpen(kind);
}

void Popups::raiseCashShortage(Origin origin) {
    root_.flags.isPrevMessage = origin;
    messageMCOpen(PopupKind::CashShortage);
}

void Popups::raiseGoldShortage(Origin origin) {
    root_.flags.isPrevMessage = origin;
    messageMCOpen(PopupKind::GoldShortage);
}

bool Popups::shows(PopupKind kind) const {
    return isMessageFrame_ == kind;
}

void Popups::back() {
    messageMCClose();
}

void Popups::dataSaved() {}

void Popups::itemsSaved() {}

} // namespace game
