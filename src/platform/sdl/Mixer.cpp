/*
 * Plays effects and one looping track through SDL_mixer, opening the device on first use. Loaded
 * effects wait in a list ordered by last use, and a channel plays a chunk in playing_ that points
 * into their samples without owning them. Samples must therefore outlive the channels sounding
 * them, which forgetOldEffects() checks before it frees any.
 */
#include "platform/sdl/Mixer.h"

#include <algorithm>
#include <iostream>

namespace platform::sdl {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int speakerCount = 2;
constexpr int bytesPerMoment = speakerCount * sizeof(Sint16);
constexpr int bufferLength = 1024;
constexpr std::size_t effectBudgetBytes = std::size_t{4} * 1024 * 1024;

} // namespace

Mixer::~Mixer() {
    if (state_ == State::Open) {
        // Channels stop before their samples go, and both samples and track are freed while
        // SDL_mixer is still open.
        Mix_HaltChannel(-1);
        track_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
}

void Mixer::playEffect(std::string_view name, Milliseconds start) {
    const Mix_Chunk* whole = ready() ? effect(name) : nullptr;
    // Multiplying by the moment's size last keeps the offset on a whole moment: 500 ms is 22050
    // moments, or 88200 bytes.
    const auto skipped = static_cast<Uint32>(start.count() * samplesPerSecond / 1000 * bytesPerMoment);
    if (whole == nullptr || skipped >= whole->alen) {
        return;
    }
    int channel = Mix_GroupAvailable(-1);
    // With all channels busy, the one playing longest is cut off.
    if (channel < 0) {
        channel = std::max(0, Mix_GroupOldest(-1));
    }
    // Halted before its chunk is overwritten, because the mixer may still be reading it.
    Mix_HaltChannel(channel);
    playing_[channel] = {0, whole->abuf + skipped, whole->alen - skipped, MIX_MAX_VOLUME};
    Mix_PlayChannel(channel, &playing_[channel], 0);
    forgetOldEffects();
}

void Mixer::playTrack(std::string_view name) {
    if (!ready()) {
        return;
    }
    track_.reset(Mix_LoadMUS(fileOf(name).c_str()));
    if (!track_ || Mix_PlayMusic(track_.get(), -1) != 0) {
        std::cerr << "Cannot play " << fileOf(name) << '\n';
    }
}

void Mixer::stopTrack() {
    // Freeing music that is playing also halts it.
    track_.reset();
}

/// The device is opened for the first sound, so that the first picture does not wait for it.
bool Mixer::ready() {
    if (state_ == State::Untried) {
        const bool open =
            SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(samplesPerSecond, AUDIO_S16SYS, speakerCount, bufferLength, nullptr, 0) == 0;
        // Either result is final, so a failed device is not tried again.
        state_ = open ? State::Open : State::Silent;
        if (open) {
            Mix_AllocateChannels(channelCount);
        }
    }
    return state_ == State::Open;
}

std::string Mixer::fileOf(std::string_view name) const {
    return folder_ + '/' + std::string(name) + ".ogg";
}

const Mix_Chunk* Mixer::effect(std::string_view name) {
    if (const auto known = std::ranges::find(effects_, name, &Effect::name); known != effects_.end()) {
        effects_.splice(effects_.begin(), effects_, known);
    } else {
        // A failed load stays listed without samples, so it is neither retried nor reported again.
        effects_.push_front({.name = std::string(name)});
        effects_.front().samples.reset(Mix_LoadWAV(fileOf(name).c_str()));
        if (!effects_.front().samples) {
            std::cerr << "Cannot play " << fileOf(name) << '\n';
        }
    }
    return effects_.front().samples.get();
}

void Mixer::forgetOldEffects() {
    const auto sounding = [this](const Mix_Chunk& whole) {
        for (int channel = 0; channel < channelCount; ++channel) {
            // A chunk may start partway through the effect, but both end at the same address.
            if (Mix_Playing(channel) != 0 &&
                playing_[channel].abuf + playing_[channel].alen == whole.abuf + whole.alen) {
                return true;
            }
        }
        return false;
    };
    std::size_t bytes = 0;
    // Sizes add up from the latest effect on: after 3 MB, one of 2 MB passes the 4 MB budget and
    // goes unless it is sounding.
    effects_.remove_if([&](const Effect& effect) {
        return effect.samples && (bytes += effect.samples->alen) > effectBudgetBytes && !sounding(*effect.samples);
    });
}

} // namespace platform::sdl
