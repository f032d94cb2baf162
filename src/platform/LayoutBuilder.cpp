/*
 * Turns a named piece into a tree of elements. The piece is first written out in full, then its
 * nodes become elements, a parent before its children, and the finished tree is reset once from
 * its root.
 */
#include "platform/LayoutBuilder.h"

#include "platform/BlueprintReader.h"
#include "platform/LayoutError.h"
#include "platform/LayoutExpansion.h"
#include "platform/Stage.h"

namespace platform {

Tree LayoutBuilder::build(std::string_view piece) {
    const LayoutNode node = expandPiece(stage_.layouts(), piece);
    Tree tree(new Element(stage_, readBlueprint(node, nullptr, stage_.layouts().pictures()), nullptr));
    std::set<std::string_view> names;
    addChildren(*tree, node, names);
    tree->reset();
    return tree;
}

void LayoutBuilder::addChildren(Element& element, const LayoutNode& node, std::set<std::string_view>& names) {
    const Element* clip = element.clipOfChildren();
    for (const LayoutNode& childNode : node.children) {
        if (!isElement(childNode)) {
            continue;
        }
        Element& child = element.add(
            readBlueprint(childNode, clip == nullptr ? nullptr : &clip->blueprint(), stage_.layouts().pictures()));
        // An unnamed element opens no scope of names, so its children share the set of its
        // siblings: two unnamed boxes that each hold an "ok" clash, while two boxes with different
        // names do not.
        if (child.name().empty()) {
            addChildren(child, childNode, names);
        } else if (names.insert(child.name()).second) {
            std::set<std::string_view> innerNames;
            addChildren(child, childNode, innerNames);
        } else {
            throw LayoutError(childNode.file, childNode.line, "the name " + child.name() + " is used twice");
        }
    }
}

} // namespace platform
