#pragma once

#include "platform/Element.h"

// What code does with the common pieces of the layouts.
namespace game {

/// Most animations rest in state 1 and run from state 2.
inline void playEffect(platform::Element& effect) {
    effect.gotoAndPlay(2);
}
inline void stopEffect(platform::Element& effect) {
    effect.gotoAndStop(1);
}
inline bool isResting(const platform::Element& effect) {
    return effect.state() == 1;
}

/// Keeps a looping effect running, without starting it over, or at rest.
inline void setEffect(platform::Element& effect, bool running) {
    if (!running) {
        stopEffect(effect);
    } else if (!effect.playing()) {
        playEffect(effect);
    }
}

/// Runs `ended` each time the effect reaches its last state.
inline void onEffectEnd(platform::Element& effect, platform::Element::Handler ended) {
    effect.onState(effect.stateCount(), std::move(ended));
}

/// Runs `opened` each time a `pop-in` piece has finished opening.
inline void onPoppedIn(platform::Element& popIn, platform::Element::Handler opened) {
    onEffectEnd(popIn, std::move(opened));
}

/// Shows '0' to '9' on a `digit` piece.
inline void showDigit(platform::Element& picture, char digit) {
    picture.gotoAndStop(digit - '0' + 1);
}

/// Puts a cap and glasses (0 for none) on a `miner` piece.
inline void dress(platform::Element& miner, int cap, int glasses) {
    miner.at("mc_cap").gotoAndStop(cap + 1);
    miner.at("mc_glasses").gotoAndStop(glasses + 1);
}

} // namespace game
