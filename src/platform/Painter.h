#pragma once

#include "platform/DrawList.h"

namespace platform {

class Element;

/// Turns a display tree into drawing commands, leaving out whatever cannot be seen.
class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    void paint(const Element& root);

private:
    /// `command` arrives holding what the element inherits from its parents.
    void paint(const Element& element, DrawCommand command);
    void draw(const Element& element, DrawCommand command);

    DrawList& list_;
};

} // namespace platform
