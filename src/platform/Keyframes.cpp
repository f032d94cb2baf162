/*
 * Keeps the keys of an element in one sorted list and works out its pose at a given state in a
 * single pass. That pass compares a key only with the one before it, so it relies on add() keeping
 * the keys grouped by property and rising by state. Easing turns the elapsed share of a stretch
 * into the share of the change to apply. A property without keys keeps its default from Pose.
 */
#include "platform/Keyframes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace platform {
namespace {

// Four parabolas that meet at 1: at t = 4/11 the first reaches 7.5625 * 16/121 = 1, and the second
// starts from 0.25 + 0.75. Changing one constant alone makes the value jump.
float bounced(float t) {
    constexpr float steepness = 7.5625F;
    const auto arc = [t](float middle, float height) { return steepness * (t - middle) * (t - middle) + height; };
    if (t < 4.0F / 11) {
        return arc(0, 0);
    }
    if (t < 8.0F / 11) {
        return arc(6.0F / 11, 0.75F);
    }
    return t < 10.0F / 11 ? arc(9.0F / 11, 0.9375F) : arc(21.0F / 22, 0.984375F);
}

float eased(Easing easing, float t) {
    constexpr float overshoot = 1.70158F;
    const float rest = 1 - t;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - rest * rest;
    case Easing::InOut: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    // Starts at 0, overshoots and settles at 1: halfway it is already about 1.09, so a value can
    // leave the range between its two keys.
    case Easing::Back: return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
    case Easing::Bounce: return bounced(t);
    // Holds the previous key's value; the jump comes when the state reaches the key, where
    // poseIn() takes its value without easing.
    case Easing::Step: return 0;
    }
    return t;
}

} // namespace

std::optional<Easing> easingNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Easing>, 7> easings{{
        {"linear", Easing::Linear},
        {"in", Easing::In},
        {"out", Easing::Out},
        {"in-out", Easing::InOut},
        {"back", Easing::Back},
        {"bounce", Easing::Bounce},
        {"step", Easing::Step},
    }};
    for (const auto& [known, easing] : easings) {
        if (known == name) {
            return easing;
        }
    }
    return std::nullopt;
}

void Keyframes::add(Property property, int state, float value, Easing easing) {
    const auto order = [](const Key& key) { return std::pair(key.property, key.state); };
    // Keys with the same property and state stay in the order of adding. Two of them make a jump:
    // the approach ends at the first, and the second holds from there on.
    keys_.insert(std::ranges::upper_bound(keys_, std::pair(property, state), {}, order),
                 {property, easing, state, value});
}

Pose Keyframes::poseIn(int state) const {
    Pose pose;
    // In the order of Property, whose values serve as indices.
    const std::array values{&pose.offset.x, &pose.offset.y, &pose.scale.x,
                            &pose.scale.y,  &pose.rotation, &pose.opacity};
    const Key* previous = nullptr;
    for (const Key& key : keys_) {
        float& value = *values[static_cast<std::size_t>(key.property)];
        // A property's first key applies even before its state is reached, and keys already passed
        // overwrite one another. Otherwise only the stretch around the state is blended: with
        // linear keys 0 at state 10 and 8 at state 20, state 15 gives t = 0.5 and the value 4.
        if (previous == nullptr || previous->property != key.property || key.state <= state) {
            value = key.value;
        } else if (previous->state < state) {
            const float t =
                static_cast<float>(state - previous->state) / static_cast<float>(key.state - previous->state);
            value = previous->value + (key.value - previous->value) * eased(key.easing, t);
        }
        previous = &key;
    }
    return pose;
}

} // namespace platform
