/*
 * Shows the waiting state in two forms, mc_waiting for a pending load and mc_failed for a failed
 * one.
 */
#include "social/FetchedScreen.h"

namespace game {

void FetchedScreen::showWaiting() {
    clip().gotoAndStop(waitingState);
    at("mc_waiting").reset();
    at("mc_failed").setVisible(false);
}

void FetchedScreen::showFailure() {
    clip().gotoAndStop(waitingState);
    at("mc_waiting").setVisible(false);
    at("mc_failed").setVisible(true);
}

} // namespace game
