#pragma once

#include "platform/Json.h"
#include "platform/Stage.h"

#include <string_view>

namespace drive {

/// The displayed element at a path such as "mc_machine2.btn_get", or null.
///
/// Each name may lie at any depth below the one before. One that a touch reaches is preferred, then one within the
/// stage's area, then the nearest by named depth, then the topmost.
platform::Element* findDisplayed(platform::Stage& stage, std::string_view path);

/// The part of the element's bounds that the stage's edges and the lists round it leave in view.
platform::Rect viewOf(const platform::Element& element);

/// Whether a touch at that point goes to the element or to something in it.
bool reaches(platform::Point point, const platform::Element& element);

/// The topmost displayed entry field, or null.
platform::Element* topmostEntry(platform::Stage& stage);

/// The displayed elements that have a name or a text, nested.
platform::Json describeTree(platform::Stage& stage);

} // namespace drive
