/*
 * Turns presses, moves and releases at stage points into touch events for elements. Each point is
 * searched from the root down for a target, which forms a chain with its parents. pressed_ keeps
 * the chain of the press, under_ that of the latest point and before_ the one a move has just
 * left; comparing them decides between Over, Tap and ReleaseOutside. A drag, once started, is
 * carried along by move until the touch ends or the drag is stopped.
 */
#include "platform/Finger.h"

#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t usualDepth = 64;

bool includes(const std::vector<Element*>& chain, const Element* element) {
    return std::ranges::find(chain, element) != chain.end();
}

} // namespace

Finger::Finger(Stage& stage) : stage_(stage) {
    for (Chain* chain : {&pressed_, &under_, &before_}) {
        chain->reserve(usualDepth);
    }
}

/// An element with a box is touched in that box; a group without one, wherever something in it is.
bool Finger::covers(const Element& element, Point local) {
    if (const Rect box = element.box(); !box.empty()) {
        return box.contains(local);
    }
    return std::ranges::any_of(element.children(), [local](const Element* child) {
        return child->displayed() && covers(*child, child->toParent(child->pose()).unapply(local));
    });
}

// The point comes in the parent's coordinates and is turned into the element's own before its
// children are asked. An element scaled to nothing yields NaN, which no box contains, so it cannot
// be touched.
Element* Finger::targetIn(Element& element, Point point) {
    if (!element.displayed()) {
        return nullptr;
    }
    const Blueprint& blueprint = element.blueprint();
    const Point local = element.toParent(element.pose()).unapply(point);
    if (blueprint.masks && !element.box().contains(local)) {
        return nullptr;
    }
    const std::vector<Element*>& children = element.children();
    // Going backwards tries the later children first, as they lie on top; a target among them wins
    // over the element itself.
    for (std::size_t index = children.size(); index-- > 0;) {
        if (Element* target = targetIn(*children[index], local)) {
            return target;
        }
    }
    const bool takesTouches =
        blueprint.kind == Blueprint::Kind::Hit || blueprint.kind == Blueprint::Kind::Entry || element.hasTouchHandler();
    return takesTouches && covers(element, local) ? &element : nullptr;
}

Element* Finger::targetAt(Point point) const {
    return stageRect.contains(point) ? targetIn(stage_.root(), point) : nullptr;
}

void Finger::chainAt(Point point, Chain& chain) const {
    chain.clear();
    for (Element* element = targetAt(point); element != nullptr; element = element->parent()) {
        chain.push_back(element);
    }
}

void Finger::press(Point point) {
    if (down_) {
        return;
    }
    down_ = true;
    position_ = point;
    chainAt(point, pressed_);
    under_ = pressed_;

    const bool onEntry = !pressed_.empty() && pressed_.front()->blueprint().kind == Blueprint::Kind::Entry;
    stage_.keyboard().focus(onEntry ? pressed_.front() : nullptr);
    for (const Element* element : pressed_) {
        element->fire(Element::Touch::Over);
    }
    for (const Element* element : pressed_) {
        element->fire(Element::Touch::Press);
    }
}

void Finger::move(Point point) {
    if (!down_) {
        return;
    }
    // A move to the same point still refreshes under_, since elements may have shifted beneath a
    // resting finger, but it fires no Over.
    const bool moved = point != position_;
    position_ = point;
    if (dragged_ != nullptr && moved) {
        const Point finger = inParentOf(*dragged_);
        // The grip keeps the element from jumping to the finger. Grabbed at x 100 while standing
        // at 90, it has a grip of 10, so a finger at 130 puts it at 120, or at the limit if that
        // is nearer.
        if (!std::isnan(finger.x)) {
            dragged_->setPosition({std::clamp(finger.x - grip_.x, dragLimits_.x, dragLimits_.right()),
                                   std::clamp(finger.y - grip_.y, dragLimits_.y, dragLimits_.bottom())});
        }
    }

    before_.swap(under_);
    chainAt(point, under_);
    for (const Element* element : under_) {
        if (moved && !includes(before_, element)) {
            element->fire(Element::Touch::Over);
        }
    }
}

void Finger::release(Point point) {
    move(point);
    lift();
}

void Finger::cancel() {
    // With under_ empty, lift finds no Release or Tap to send and gives the whole pressed chain
    // ReleaseOutside.
    under_.clear();
    lift();
}

void Finger::lift() {
    if (!down_) {
        return;
    }
    down_ = false;
    dragged_ = nullptr;
    // Pressing one button and lifting on its neighbour gives the neighbour Release, their common
    // parent Release and Tap, and the first button ReleaseOutside.
    for (const Element* element : under_) {
        element->fire(Element::Touch::Release);
        if (includes(pressed_, element)) {
            element->fire(Element::Touch::Tap);
        }
    }
    for (const Element* element : pressed_) {
        if (!includes(under_, element)) {
            element->fire(Element::Touch::ReleaseOutside);
        }
    }
    pressed_.clear();
    under_.clear();
}

bool Finger::holds(const Element& element) const {
    return includes(pressed_, &element) && includes(under_, &element);
}

Point Finger::inParentOf(const Element& element) const {
    return element.parent() == nullptr ? position_ : element.parent()->toStage().unapply(position_);
}

void Finger::startDrag(Element& element, const Rect& limits) {
    const Point finger = inParentOf(element);
    if (!down_ || std::isnan(finger.x)) {
        return;
    }
    dragged_ = &element;
    grip_ = {finger.x - element.x(), finger.y - element.y()};
    dragLimits_ = limits;
}

void Finger::stopDrag(const Element& element) {
    if (dragged_ == &element) {
        dragged_ = nullptr;
    }
}

void Finger::forget(const Element& element) {
    // The chains and dragged_ hold plain pointers that own nothing, so an element has to leave all
    // of them before it is destroyed.
    stopDrag(element);
    for (Chain* chain : {&pressed_, &under_, &before_}) {
        std::erase(*chain, &element);
    }
}

} // namespace platform
