#pragma once

#include "platform/Audio.h"
#include "platform/sdl/Handle.h"

#include <SDL_mixer.h>

#include <array>
#include <cstddef>
#include <list>
#include <string>

namespace platform::sdl {

/// Plays the Ogg files of a folder, loading each when it is first needed. Without a sound device it stays silent.
class Mixer final : public Audio {
public:
    explicit Mixer(std::string folder) : folder_(std::move(folder)) {}
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void playEffect(std::string_view name, Milliseconds start) override;
    void playTrack(std::string_view name) override;
    void stopTrack() override;

private:
    enum class State { Untried, Open, Silent };

    struct Effect {
        std::string name;
        Handle<Mix_Chunk, Mix_FreeChunk> samples;
    };

    static constexpr int channelCount = 16;

    bool ready();
    std::string fileOf(std::string_view name) const;
    const Mix_Chunk* effect(std::string_view name);
    void forgetOldEffects();

    std::string folder_;
    State state_ = State::Untried;
    /// The one played last comes first.
    std::list<Effect> effects_;
    /// What each channel plays: an effect's samples from some point on.
    std::array<Mix_Chunk, channelCount> playing_{};
    Handle<Mix_Music, Mix_FreeMusic> track_;
};

} // namespace platform::sdl
