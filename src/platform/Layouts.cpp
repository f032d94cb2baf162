/*
 * Loads the XML files below the layouts folder into one map of pieces by name. The constructor
 * gathers the paths and then reads file by file; the first fault throws out of it, so no
 * half-loaded set remains. Nodes hold views of their file's name, which lives in the list of
 * files.
 */
#include "platform/Layouts.h"

#include "platform/LayoutError.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace platform {
namespace {

/// Turns offsets into a text, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(const std::string& text) : text_(text) {}

    int lineAt(std::ptrdiff_t offset) {
        offset = std::clamp(offset, counted_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + offset, '\n'));
        counted_ = offset;
        return line_;
    }

private:
    const std::string& text_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

LayoutNode convert(const pugi::xml_node& xml, std::string_view file, LineCounter& lines) {
    // The line is taken before the children are visited, which keeps the offsets rising as
    // LineCounter needs.
    LayoutNode node{.tag = xml.name(), .file = file, .line = lines.lineAt(xml.offset_debug())};
    // By default pugixml drops comments and text made of blanks alone, so ordinary indentation
    // does not end up here.
    if (xml.type() != pugi::node_element) {
        throw LayoutError(file, node.line, "words belong in an attribute, not between tags");
    }
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
        node.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : xml.children()) {
        node.children.push_back(convert(child, file, lines));
    }
    return node;
}

} // namespace

Layouts::Layouts(const std::string& assetFolder) : pictures_(assetFolder + "/pictures") {
    // A sorted set, because directories are listed in no fixed order: which of two twin pieces is
    // reported must not depend on the file system.
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetFolder + "/layouts", error)) {
        if (entry.path().extension() == ".xml") {
            files.insert(entry.path().string());
        }
    }
    // Set when the folder cannot be opened, for instance because it is missing; the loop above
    // then has nothing to visit.
    if (error) {
        throw LayoutError(assetFolder + "/layouts: " + error.message());
    }
    for (const std::string& file : files) {
        // The name goes into the list first, since read() hands out views of it.
        read(files_.emplace_back(file));
    }
}

void Layouts::read(const std::string& file) {
    std::ostringstream content;
    // A file that cannot be opened leaves the text empty, which the parser refuses, so that too
    // ends as a LayoutError.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string text = content.str();
    LineCounter lines(text);

    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw LayoutError(file, lines.lineAt(parsed.offset), parsed.description());
    }

    // The root tag may have any name; only its children are checked.
    for (LayoutNode& node : convert(document.document_element(), file, lines).children) {
        if (node.tag != "piece" || node.attributes.empty() || node.attributes.front().first != "name" ||
            node.children.size() != 1) {
            throw LayoutError(file, node.line, "expected <piece name=\"...\"> with one element in it");
        }
        // A copy, because the attribute is erased below before the name serves as the key.
        const std::string name = node.attributes.front().second;
        if (const LayoutNode* twin = piece(name)) {
            throw LayoutError(file, node.line, "the piece " + name + " is also in " + std::string(twin->file));
        }
        // What remains are the parameters with their defaults.
        node.attributes.erase(node.attributes.begin());
        pieces_.emplace(name, std::move(node));
    }
}

const LayoutNode* Layouts::piece(std::string_view name) const {
    const auto found = pieces_.find(name);
    return found == pieces_.end() ? nullptr : &found->second;
}

std::vector<std::string> Layouts::pieceNames() const {
    std::vector<std::string> names;
    names.reserve(pieces_.size());
    for (const auto& [name, node] : pieces_) {
        names.push_back(name);
    }
    return names;
}

} // namespace platform
