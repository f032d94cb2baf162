#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// What animation adds to an element at one moment.
struct Pose {
    Point offset;
    Point scale{1, 1};
    float rotation = 0;
    float opacity = 1;
};

enum class Easing : std::uint8_t { Linear, In, Out, InOut, Back, Bounce, Step };

std::optional<Easing> easingNamed(std::string_view name);

/// The animation of one element. Each property moves between its own keys and rests before and after them.
class Keyframes {
public:
    enum class Property : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Opacity };

    /// The easing shapes the way from the property's previous key to this one.
    void add(Property property, int state, float value, Easing easing);
    bool empty() const { return keys_.empty(); }
    Pose poseIn(int state) const;

private:
    struct Key {
        Property property;
        Easing easing;
        int state;
        float value;
    };

    /// By property, then by state.
    std::vector<Key> keys_;
};

} // namespace platform
