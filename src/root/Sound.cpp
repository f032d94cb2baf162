/*
 * Turns effects and tracks into sound names and keeps playing_ in step with the music. Music
 * starts through gameBgSoundPlay, which does nothing while the setting is off or the app is
 * paused, so callers need not test either.
 */
#include "root/Sound.h"

#include "platform/Audio.h"
#include "root/GameRoot.h"
#include "root/Screen.h"

#include <string>

namespace game {

namespace {

std::string soundOf(Effect effect) {
    switch (effect) {
    case Effect::TitleStart: return "efs_3_1";
    case Effect::Upgrade: return "efs_6_1";
    case Effect::LandObstacle: return "efs_9_1";
    case Effect::Bomb: return "efs_18_1";
    // HookUp is 9 and gives efs_9, whereas LandObstacle, 91, needs its own case above to give
    // efs_9_1.
    default: return "efs_" + std::to_string(static_cast<int>(effect));
    }
}

} // namespace

void Sound::gameEffectSound(Effect effect) const {
    if (root_.store.isQVSoundNum) {
        root_.device.audio.playEffect(soundOf(effect), platform::Milliseconds(effect == Effect::HookUp ? 2000 : 0));
    }
}

void Sound::gameBgSoundPlay(Track track) {
    // An answer may ask for music while the app is in the background; coming back starts it.
    if (root_.store.isQVSoundNum && !paused_ && track != Track::None) {
        playing_ = track;
        root_.device.audio.playTrack("bgs_" + std::to_string(static_cast<int>(track)));
    }
}

void Sound::gameBgSoundStop() {
    if (playing_ != Track::None) {
        playing_ = Track::None;
        root_.device.audio.stopTrack();
    }
}

void Sound::switchSound(bool on) {
    root_.store.saveIsQVSoundNum(on);
    if (!on) {
        gameBgSoundStop();
    } else if (playing_ == Track::None && root_.startUp.inPlay()) {
        // inPlay() is tested first because before play there is no full screen and the lookup
        // would throw.
        gameBgSoundPlay(root_.screens.fullScreen().track());
    }
}

void Sound::onDeActivate() {
    if (root_.startUp.inPlay() && !root_.flags.isTutorialModeNum) {
        paused_ = true;
        gameBgSoundStop();
    }
}

void Sound::onActivate() {
    if (paused_) {
        // Cleared first, or gameBgSoundPlay would refuse to start.
        paused_ = false;
        gameBgSoundPlay(root_.screens.fullScreen().track());
    }
}

} // namespace game
