#pragma once

#include "platform/Timer.h"

#include <string_view>

namespace platform {

/// Plays the sounds of the asset folder by name ("efs_1").
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays once from `start`, over whatever else is playing.
    virtual void playEffect(std::string_view name, Milliseconds start) = 0;
    /// Loops until stopped; replaces the track that was playing.
    virtual void playTrack(std::string_view name) = 0;
    virtual void stopTrack() = 0;
};

} // namespace platform
