/*
 * Switches the clip to its waiting state and shows either mc_waiting or mc_failed, each call
 * undoing the other.
 */
#include "social/MarketScreen.h"

namespace game {

void MarketScreen::showWaiting() {
    clip().gotoAndStop(waitingState);
    at("mc_waiting").reset();
    at("mc_failed").setVisible(false);
}

void MarketScreen::showFailure() {
    clip().gotoAndStop(waitingState);
    at("mc_waiting").setVisible(false);
    at("mc_failed").setVisible(true);
}

} // namespace game
