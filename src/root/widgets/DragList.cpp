/*
 * Lets a strip follow the finger and tells taps from drags by how far it has moved since the last
 * press. press() starts the drag and calls grabbed() only while the list is armed, and release()
 * calls released() only for a press that was held.
 */
#include "root/widgets/DragList.h"

#include <algorithm>
#include <cmath>

namespace game {

DragList::DragList(platform::Element& strip, platform::Rect limits, float tapDistance)
    : strip_(strip), limits_(limits), tapDistance_(tapDistance) {
    strip_.onPress([this] { press(); });
    strip_.onRelease([this] { release(); });
    strip_.onReleaseOutside([this] { release(); });
}

void DragList::onTap(platform::Element& control, platform::Element::Handler action) {
    control.onTap([this, action = std::move(action)] {
        if (stoodStill()) {
            action();
        }
    });
}

bool DragList::stoodStill() const {
    return std::hypot(strip_.x() - pressPosition_.x, strip_.y() - pressPosition_.y) < tapDistance_;
}

void DragList::restAt(platform::Point position) {
    strip_.setPosition(position);
    pressPosition_ = position;
}

void DragList::disarm() {
    armed_ = false;
    // Forgetting the hold keeps the release that follows from reaching released(), where a derived
    // list may start new movement.
    held_ = false;
    strip_.stopDrag();
}

void DragList::setLimits(platform::Rect limits) {
    limits_ = limits;
    strip_.setPosition(
        {std::clamp(strip_.x(), limits.x, limits.right()), std::clamp(strip_.y(), limits.y, limits.bottom())});
}

void DragList::press() {
    // Noted even while disarmed, since taps are still measured from here.
    pressPosition_ = strip_.position();
    held_ = armed_;
    if (held_) {
        grabbed();
        strip_.startDrag(limits_);
    }
}

void DragList::release() {
    if (held_) {
        held_ = false;
        released();
    }
}

} // namespace game
