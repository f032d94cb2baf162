/*
 * Runs one shared clip through its popup states and keeps isMessageFrame_ as the single record of
 * which kind is opening or showing. messageMCOpen closes the old popup, plays the kind's opening
 * effect and leaves it to turnInto to enter the final state when the effect ends. Events from
 * outside pass through tellShown, which drops them unless that final state has been reached.
 */
#include "root/Popups.h"

#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "root/popups/Popup.h"
#include "root/widgets/Pieces.h"

#include <string>

namespace game {
namespace {

constexpr int closedState = 1;

// State 1 is the closed clip, so the first kind, with value 0, lands on state 2 and LevelUp, with
// value 7, on state 9.
int stateOf(PopupKind kind) {
    return static_cast<int>(kind) + closedState + 1;
}

} // namespace

Popups::Popups(GameRoot& root, platform::Element& holder)
    : root_(root), holder_(holder), messageMC_(root.device.stage.build("popup-object")),
      popups_(makePopups(root, *messageMC_)) {}

Popups::~Popups() = default;

void Popups::messageMCOpen(PopupKind kind) {
    // With CannotSave showing (rank 1), a second CannotSave is refused, while ConnectionError
    // (rank 2) goes through.
    if (isFinal() && rank(kind) <= rank(isMessageFrame_)) {
        payIfLevelUp(kind);
        return;
    }
    close();
    // Set before the layer is chosen, because isFinal() must judge the new kind.
    isMessageFrame_ = kind;
    (isFinal() ? root_.screens.holder(Holder::Alert) : holder_).attach(*messageMC_);

    const std::string& label = messageMC_->blueprint().special(stateOf(kind))->label;
    onPoppedIn(messageMC_->at("mc_" + label + "effect"), [this, kind] { turnInto(kind); });
    messageMC_->gotoAndStop("ready" + label);
    root_.screens.popupsChanged();
}

void Popups::messageMCClose() {
    if (!isFinal()) {
        close();
    }
}

void Popups::savingAgain() {
    if (isMessageFrame_ == PopupKind::CannotSave) {
        close();
    }
}

int Popups::rank(std::optional<PopupKind> kind) {
    return kind == PopupKind::ConnectionError ? 2 : kind == PopupKind::CannotSave ? 1 : 0;
}

void Popups::close() {
    // Looked up first, since current() searches by isMessageFrame_, which is cleared below.
    Popup* leaving = current();
    payIfLevelUp(isMessageFrame_);
    isMessageFrame_.reset();
    messageMC_->gotoAndStop(closedState);
    messageMC_->detach();
    if (leaving != nullptr) {
        leaving->leave();
    }
    root_.screens.popupsChanged();
}

void Popups::turnInto(PopupKind kind) {
    // Equal when the opening effect has just ended; otherwise the popup is swapped without an
    // effect.
    if (isMessageFrame_ != kind) {
        if (isFinal()) {
            return;
        }
        messageMCClose();
        isMessageFrame_ = kind;
        holder_.attach(*messageMC_);
        root_.screens.popupsChanged();
    }
    messageMC_->gotoAndStop(stateOf(kind));
    payIfLevelUp(kind);
    if (Popup* popup = current()) {
        popup->enter();
    }
}

void Popups::raiseCashShortage(Origin origin) {
    messageMCOpen(PopupKind::CashShortage);
    // Stored even when a final notice kept the popup from opening.
    root_.flags.isPrevMessage = origin;
}

void Popups::raiseGoldShortage(Origin origin) {
    messageMCOpen(PopupKind::GoldShortage);
    root_.flags.isPrevMessage = origin;
}

bool Popups::shows(PopupKind kind) const {
    return messageMC_->state() == stateOf(kind);
}

void Popups::payIfLevelUp(std::optional<PopupKind> kind) const {
    if (kind == PopupKind::LevelUp) {
        root_.experience.payLevelRewards();
    }
}

Popup* Popups::current() const {
    for (const auto& popup : popups_) {
        if (popup->kind == isMessageFrame_) {
            return popup.get();
        }
    }
    return nullptr;
}

void Popups::tellShown(void (Popup::*event)()) const {
    if (Popup* popup = current(); popup != nullptr && shows(popup->kind)) {
        (popup->*event)();
    }
}

void Popups::back() {
    tellShown(&Popup::dismiss);
}

void Popups::dataSaved() {
    tellShown(&Popup::dataSaved);
}

void Popups::itemsSaved() {
    tellShown(&Popup::itemsSaved);
}

} // namespace game
