#include "root/widgets/FlickList.h"

#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// A drag of no more than this many whole pixels starts no glide.
constexpr float stillDistance = 4;
/// The share of the remaining distance that each display frame covers.
constexpr float moveSpeedNum = 0.45F;
constexpr float snapDistance = 2;

} // namespace

float glideStep(float position, float target) {
    const float next = position + (target - position) * moveSpeedNum;
    return std::abs(target - next) <= snapDistance ? target : next;
}

FlickList::FlickList(platform::Element& strip, float lowestX, float highestX, OnPress onPress)
    : DragList(strip, {lowestX, strip.y(), highestX - lowestX, 0}), onPress_(onPress),
      glide_(strip.stage().scheduler(), [this] { glide(); }) {}

void FlickList::disarm() {
    DragList::disarm();
    glide_.stop();
}

void FlickList::moveTo(float x) {
    glide_.stop();
    strip_.setX(std::clamp(x, limits_.x, limits_.right()));
}

void FlickList::grabbed() {
    if (onPress_ == OnPress::StopGliding) {
        glide_.stop();
    }
}

void FlickList::released() {
    target_ = std::clamp(2 * strip_.x() - pressPosition_.x, limits_.x, limits_.right());
    if (std::abs(std::floor(pressPosition_.x - strip_.x() + 0.5F)) > stillDistance) {
        glide_.start();
    }
}

void FlickList::glide() {
    strip_.setX(glideStep(strip_.x(), target_));
    if (strip_.x() == target_) {
        glide_.stop();
    }
}

} // namespace game
