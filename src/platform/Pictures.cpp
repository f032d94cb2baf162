/*
 * Reads a picture's size and slice from the start of its SVG file on the first request and answers
 * later ones from the map. A failed lookup is not remembered, so asking again reads the file
 * again.
 */
#include "platform/Pictures.h"

#include <array>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

/// The `<svg ...>` tag, without reading the drawing after it.
std::string rootTagOf(const std::string& file) {
    // The tag must state its attributes within the first 1024 bytes; a longer one is cut off
    // there.
    std::array<char, 1024> head{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), head.size());
    const std::string_view text(head.data(), static_cast<std::size_t>(stream.gcount()));
    const auto start = text.find("<svg");
    return start == std::string_view::npos ? "" : std::string(text.substr(start, text.find('>', start) - start));
}

std::istringstream attributeOf(const std::string& tag, const std::string& name) {
    // The space before the name keeps `width` from matching inside `stroke-width`.
    const std::string opening = " " + name + "=\"";
    const auto start = tag.find(opening);
    return std::istringstream(start == std::string::npos ? "" : tag.substr(start + opening.size()));
}

} // namespace

const Picture* Pictures::find(std::string_view name) {
    if (const auto found = known_.find(name); found != known_.end()) {
        return &found->second;
    }

    Picture picture{.file = folder_ + "/" + std::string(name) + ".svg"};
    const std::string tag = rootTagOf(picture.file);
    if (!(attributeOf(tag, "width") >> picture.width) || !(attributeOf(tag, "height") >> picture.height)) {
        return nullptr;
    }
    auto& [left, top, right, bottom] = picture.slice;
    // All four numbers must be readable, parted by blanks; otherwise the picture counts as not
    // sliced.
    picture.sliced = static_cast<bool>(attributeOf(tag, "data-slice") >> left >> top >> right >> bottom);
    return &known_.emplace(name, std::move(picture)).first->second;
}

} // namespace platform
