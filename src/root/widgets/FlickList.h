#pragma once

#include "platform/Timer.h"
#include "root/widgets/DragList.h"

namespace game {

/// Where something that glides towards `target` stands one display frame later; it ends exactly there.
float glideStep(float position, float target);

/// A sideways list that glides on, after a drag, by as much again as it was dragged.
class FlickList : public DragList {
public:
    enum class OnPress { StopGliding, KeepGliding };

    /// The strip moves between the two positions at the height that the layout gives it.
    FlickList(platform::Element& strip, float lowestX, float highestX, OnPress onPress = OnPress::StopGliding);

    void disarm() override;
    /// Puts the strip there at once, within its limits.
    void moveTo(float x);

private:
    void grabbed() override;
    void released() override;
    void glide();

    OnPress onPress_;
    float target_ = 0;
    platform::Ticker glide_;
};

} // namespace game
