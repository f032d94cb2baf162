/*
 * Writes out a piece by walking its nodes recursively and appending the results to a list. The
 * attributes and content of a use are expanded in the scope of its user first; only then is the
 * piece itself expanded, in a scope of its own, with that content waiting for a slot. Faults
 * travel as std::invalid_argument until the nearest enclosing tag adds its file and line.
 */
#include "platform/LayoutExpansion.h"

#include "platform/Formula.h"
#include "platform/LayoutError.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace platform {
namespace {

using Nodes = std::vector<LayoutNode>;

constexpr int deepestNesting = 40;

/// What the tags inside one use of a piece can see.
struct Context {
    const Layouts& layouts;
    const Scope& scope;
    /// What the user of the piece put between its tags; a `<slot/>` takes it.
    Nodes& content;
    // Counts the uses of pieces around a tag, not the tags themselves.
    int depth;
};

void expandInto(Nodes& nodes, const LayoutNode& node, const Context& context);

void expandChildrenInto(Nodes& nodes, const LayoutNode& node, const Context& context) {
    for (const LayoutNode& child : node.children) {
        expandInto(nodes, child, context);
    }
}

// Emptying the source matters: a second slot finds nothing, and expandUse() can append just what
// no slot has taken.
void moveInto(Nodes& nodes, Nodes& moved) {
    std::ranges::move(moved, std::back_inserter(nodes));
    moved.clear();
}

/// The values of "1..17", "5..1" or "red green blue".
std::vector<std::string> valuesOf(const std::string& series) {
    std::vector<std::string> values;
    if (const auto dots = series.find(".."); dots != std::string::npos) {
        const int first = static_cast<int>(toNumber(series.substr(0, dots)));
        const int last = static_cast<int>(toNumber(series.substr(dots + 2)));
        // Both ends belong to the series, and it may run downwards: "5..1" gives 5 4 3 2 1, and
        // "3..3" gives a single 3. The loop therefore stops one step beyond the last value.
        const int step = first <= last ? 1 : -1;
        for (int value = first; value != last + step; value += step) {
            values.push_back(std::to_string(value));
        }
    } else {
        std::istringstream words(series);
        values.assign(std::istream_iterator<std::string>(words), {});
    }
    return values;
}

void expandRepeat(Nodes& nodes, const LayoutNode& node, const Context& context) {
    std::vector<std::vector<std::string>> columns;
    for (const auto& [name, series] : node.attributes) {
        if (columns.emplace_back(valuesOf(expand(series, context.scope))).size() != columns.front().size()) {
            throw std::invalid_argument("the series of a <repeat> differ in length");
        }
    }
    if (columns.empty()) {
        throw std::invalid_argument("<repeat> needs a series, such as n=\"1..17\"");
    }

    // Each row expands the children once in a fresh scope inside the outer one: with n="1..3" and
    // c="red green blue" the second pass sees n as 2 and c as green. The series were expanded in
    // the outer scope, so one cannot refer to another. Content for a slot is used up by the first
    // pass that reaches it.
    for (std::size_t row = 0; row < columns.front().size(); ++row) {
        Scope scope{.outer = &context.scope};
        for (std::size_t column = 0; column < columns.size(); ++column) {
            scope.values.emplace_back(node.attributes[column].first, columns[column][row]);
        }
        expandChildrenInto(nodes, node, {context.layouts, scope, context.content, context.depth});
    }
}

template <typename Attributes>
auto named(Attributes& attributes, const std::string& name) {
    return std::ranges::find_if(attributes, [&name](const auto& attribute) { return attribute.first == name; });
}

/// Attributes of the use that are no parameters go to the piece's outermost element, and so does content that finds
/// no slot.
void expandUse(Nodes& nodes, LayoutNode use, const LayoutNode& piece, const Layouts& layouts, int depth) {
    // Stops a piece that uses itself without end. A recursion that an "if" ends sooner is allowed,
    // but more than 41 uses inside one another fail even without a loop.
    if (depth > deepestNesting) {
        throw std::invalid_argument("the piece " + use.tag + " contains itself");
    }
    Scope scope;
    for (const auto& [name, fallback] : piece.attributes) {
        const auto given = named(use.attributes, name);
        const bool isGiven = given != use.attributes.end();
        // Defaults are expanded in the scope filled so far, so one may refer to parameters
        // declared before it but not to later ones. Given values were already expanded by the
        // user's side. As no outer scope is set, the piece does not see its user's names.
        scope.values.emplace_back(name, isGiven ? given->second : expand(fallback, scope));
        if (isGiven) {
            use.attributes.erase(given);
        }
    }

    // The list may already hold siblings of this use, so only the growth is checked. A false "if"
    // at the top of the piece adds nothing, and a "repeat" there may add several; both are
    // refused.
    const std::size_t before = nodes.size();
    expandChildrenInto(nodes, piece, {layouts, scope, use.children, depth + 1});
    if (nodes.size() != before + 1) {
        throw std::invalid_argument("the piece " + use.tag + " must come to one element");
    }
    LayoutNode& outermost = nodes.back();
    // On the outermost element the user's attribute wins over the piece's own of the same name.
    for (auto& [name, value] : use.attributes) {
        if (const auto own = named(outermost.attributes, name); own != outermost.attributes.end()) {
            own->second = std::move(value);
        } else {
            outermost.attributes.emplace_back(name, std::move(value));
        }
    }
    moveInto(outermost.children, use.children);
    // Later faults, such as a name used twice, are then reported where the piece is used and not
    // where it is written.
    outermost.file = use.file;
    outermost.line = use.line;
}

void expandInto(Nodes& nodes, const LayoutNode& node, const Context& context) try {
    if (node.tag == "slot") {
        moveInto(nodes, context.content);
    } else if (node.tag == "repeat") {
        expandRepeat(nodes, node, context);
    } else if (node.tag == "if") {
        if (node.attributes.size() != 1 || node.attributes.front().first != "test") {
            throw std::invalid_argument("<if> needs test=\"...\"");
        }
        if (isTrue(expand(node.attributes.front().second, context.scope))) {
            expandChildrenInto(nodes, node, context);
        }
    } else {
        LayoutNode expanded{.tag = node.tag, .file = node.file, .line = node.line};
        expanded.attributes.reserve(node.attributes.size());
        for (const auto& [name, value] : node.attributes) {
            expanded.attributes.emplace_back(name, expand(value, context.scope));
        }
        // The content must be expanded before expandUse(), while the user's context is at hand: a
        // slot written in it takes what was given to the surrounding piece, not to the one being
        // used.
        expandChildrenInto(expanded.children, node, context);
        if (const LayoutNode* piece = context.layouts.piece(node.tag)) {
            expandUse(nodes, std::move(expanded), *piece, context.layouts, context.depth);
        } else {
            nodes.push_back(std::move(expanded));
        }
    }
} catch (const std::invalid_argument& fault) {
    // LayoutError is no std::invalid_argument, so the calls further out let it pass and the
    // innermost position is kept.
    throw LayoutError(node.file, node.line, fault.what());
}

} // namespace

LayoutNode expandPiece(const Layouts& layouts, std::string_view name) {
    const LayoutNode* piece = layouts.piece(name);
    if (piece == nullptr) {
        throw LayoutError("no layout has a piece named " + std::string(name));
    }
    Nodes nodes;
    Nodes noContent;
    // The piece is expanded like a use of itself without attributes or content, which gives its
    // parameters their defaults. expandUse() throws unless exactly one node results, and that node
    // is the front.
    expandInto(nodes, {.tag = std::string(name), .file = piece->file, .line = piece->line},
               {layouts, {}, noContent, 0});
    return std::move(nodes.front());
}

} // namespace platform
