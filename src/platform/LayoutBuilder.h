#pragma once

#include "platform/Element.h"
#include "platform/Layouts.h"

#include <set>
#include <string_view>

namespace platform {

/// Builds the elements of a piece.
class LayoutBuilder {
public:
    explicit LayoutBuilder(Stage& stage) : stage_(stage) {}

    Tree build(std::string_view piece);

private:
    /// `names` are those already taken under the nearest named element.
    void addChildren(Element& element, const LayoutNode& node, std::set<std::string_view>& names);

    Stage& stage_;
};

} // namespace platform
