/*
 * Looks into the stage's element tree for the driver: finds elements by a path of names, works out
 * what is in view or within reach of a touch, and describes the tree as JSON. The searches go from
 * front to back, skip hidden branches and look through unnamed groups, so paths need only the
 * names that matter. Several elements may match a path; they are gathered in order of preference,
 * and remoteness then picks among them.
 */
#include "drive/Inspection.h"

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

using platform::Blueprint;
using platform::Element;
using platform::Json;
using Elements = std::vector<Element*>;

// Later children lie in front of earlier ones, hence the reversal.
Elements frontToBack(const Element& parent) {
    return {parent.children().rbegin(), parent.children().rend()};
}

/// Adds the displayed named children, from front to back, looking through unnamed groups.
void addNamedChildren(const Element& parent, Elements& found) {
    for (Element* child : frontToBack(parent)) {
        if (child->displayed() && child->name().empty()) {
            addNamedChildren(*child, found);
        } else if (child->displayed()) {
            found.push_back(child);
        }
    }
}

// The queue visits named elements level by level, so nearer matches are found first. For "a.b", an
// element "a" starts a search for "b" inside it, and its children are queued too, as another "a"
// may lie deeper. On the last name there is no dot, so the second test equals the first and dot +
// 1 is not reached.
void addMatches(const Element& parent, std::string_view path, Elements& matches) {
    const std::size_t dot = path.find('.');
    Elements queue;
    addNamedChildren(parent, queue);
    // Counted by index because the loop itself appends to the queue, which would invalidate
    // iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Element& element = *queue[next];
        if (element.name() == path) {
            matches.push_back(&element);
        } else if (element.name() == path.substr(0, dot)) {
            addMatches(element, path.substr(dot + 1), matches);
        }
        addNamedChildren(element, queue);
    }
}

// An element counts as within itself; null is within nothing.
bool isWithin(const Element* inner, const Element& outer) {
    while (inner != nullptr && inner != &outer) {
        inner = inner->parent();
    }
    return inner != nullptr;
}

/// 0 for an element that a touch reaches, itself or as the face of a control; 1 for one in view; 2 otherwise.
int remoteness(const Element* element) {
    const platform::Point centre = element->bounds().centre();
    const Element* target = element->stage().finger().targetAt(centre);
    // The second test serves a label on a button: the touch goes to the button round it, which is
    // as good as reaching the label.
    if (isWithin(target, *element) || (target != nullptr && isWithin(element, *target))) {
        return 0;
    }
    return viewOf(*element).empty() ? 2 : 1;
}

Element* entryIn(Element& element) {
    if (!element.displayed()) {
        return nullptr;
    }
    // Children are asked before the element itself, since they lie over it.
    for (Element* child : frontToBack(element)) {
        if (Element* entry = entryIn(*child)) {
            return entry;
        }
    }
    return element.blueprint().kind == Blueprint::Kind::Entry ? &element : nullptr;
}

Json boxOf(const platform::Rect& rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return Json::Array{whole(rect.x), whole(rect.y), whole(rect.w), whole(rect.h)};
}

void describe(const Element& element, Json::Array& siblings) {
    if (!element.displayed()) {
        return;
    }
    const Blueprint& blueprint = element.blueprint();
    const bool hasText = blueprint.kind == Blueprint::Kind::Text || blueprint.kind == Blueprint::Kind::Entry;
    // An element without name or text is still reported when it is a touch area.
    const bool reported = !element.name().empty() || !element.text().empty() || blueprint.kind == Blueprint::Kind::Hit;
    Json::Array children;
    for (const Element* child : element.children()) {
        // The children of an unreported element go straight into its parent's list, so plain
        // groups add no level to the output.
        describe(*child, reported ? children : siblings);
    }
    if (!reported) {
        return;
    }

    Json::Object members;
    if (!element.name().empty()) {
        members.emplace_back("name", element.name());
    }
    if (element.stateCount() > 1 || blueprint.followsLanguage) {
        members.emplace_back("state", element.state());
    }
    if (!element.label().empty()) {
        members.emplace_back("label", std::string(element.label()));
    }
    // Written even when empty, so that an entry field without input shows as such.
    if (hasText) {
        members.emplace_back("text", element.text());
    }
    if (const platform::Rect bounds = element.bounds(); !bounds.empty()) {
        members.emplace_back("box", boxOf(bounds));
    }
    if (!children.empty()) {
        members.emplace_back("children", std::move(children));
    }
    siblings.emplace_back(std::move(members));
}

} // namespace

Element* findDisplayed(platform::Stage& stage, std::string_view path) {
    Elements matches;
    addMatches(stage.root(), path, matches);
    // Of equally remote matches min_element keeps the first, which preserves the order of depth
    // and front to back. With remoteness 1, 0, 0 the second match wins.
    return matches.empty() ? nullptr : *std::ranges::min_element(matches, {}, remoteness);
}

platform::Rect viewOf(const Element& element) {
    platform::Rect view = element.bounds().intersected(platform::stageRect);
    for (const Element* outer = element.parent(); outer != nullptr; outer = outer->parent()) {
        // The element's own mask does not count, as it cuts just what lies inside.
        if (outer->blueprint().masks) {
            view = view.intersected(outer->bounds());
        }
    }
    return view;
}

bool reaches(platform::Point point, const Element& element) {
    return isWithin(element.stage().finger().targetAt(point), element);
}

Element* topmostEntry(platform::Stage& stage) {
    return entryIn(stage.root());
}

Json describeTree(platform::Stage& stage) {
    Json::Array children;
    describe(stage.root(), children);
    // Unlike the elements below it, the stage lists its children even when there are none.
    return Json::Object{{"name", "stage"}, {"box", boxOf(platform::stageRect)}, {"children", std::move(children)}};
}

} // namespace drive
