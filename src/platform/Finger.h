#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace platform {

class Element;
class Stage;

/// The one finger on the stage: finds what it touches and tells those elements.
class Finger {
public:
    explicit Finger(Stage& stage);

    /// A second press before the release, and a move or release without a press, do nothing.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Ends the touch as a release outside everything, as when the app loses the screen.
    void cancel();

    bool down() const { return down_; }
    Point position() const { return position_; }
    /// The topmost element that would take a touch there: one with a handler, a hit area or an entry field.
    Element* targetAt(Point point) const;

private:
    friend class Element;
    friend class Painter;

    using Chain = std::vector<Element*>;

    static Element* targetIn(Element& element, Point point);
    static bool covers(const Element& element, Point local);
    void chainAt(Point point, Chain& chain) const;
    void lift();
    /// Whether the finger came down on the element and is on it still.
    bool holds(const Element& element) const;
    void startDrag(Element& element, const Rect& limits);
    void stopDrag(const Element& element);
    Point inParentOf(const Element& element) const;
    void forget(const Element& element);

    Stage& stage_;
    bool down_ = false;
    Point position_;
    /// Each from the topmost element up through its parents.
    Chain pressed_;
    Chain under_;
    Chain before_;
    Element* dragged_ = nullptr;
    Point grip_;
    Rect dragLimits_;
};

} // namespace platform
