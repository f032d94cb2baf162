#pragma once

#include "platform/Element.h"

namespace game {

/// A list that follows the finger within limits and stops where it is let go, and tells taps on it from drags.
class DragList {
public:
    /// `limits` bound the strip's position; one of their sides is 0 long. The strip starts armed.
    DragList(platform::Element& strip, platform::Rect limits, float tapDistance = 6);
    virtual ~DragList() = default;
    DragList(const DragList&) = delete;
    DragList& operator=(const DragList&) = delete;

    /// Runs when the control took both press and release, and the list moved by less than the tap distance.
    void onTap(platform::Element& control, platform::Element::Handler action);

    /// Whether the list is within the tap distance of where the last press found it.
    bool stoodStill() const;
    /// Puts the strip there, as if it had never been dragged.
    void restAt(platform::Point position);

    void arm() { armed_ = true; }
    /// The strip stays where it is and follows no finger until it is armed again; taps still count.
    virtual void disarm();
    /// Changes the limits and brings the strip within them.
    void setLimits(platform::Rect limits);

protected:
    virtual void grabbed() {}
    virtual void released() {}

    platform::Element& strip_;
    platform::Rect limits_;
    /// Where the strip stood at the last press.
    platform::Point pressPosition_;

private:
    void press();
    void release();

    float tapDistance_;
    bool armed_ = true;
    bool held_ = false;
};

} // namespace game
