/*
 * Paints the stage into a draw list and renders that at the chosen size into a PNG, and reads such
 * a size from text.
 */
#include "drive/Camera.h"

#include <sstream>

namespace drive {

void Camera::shoot(const std::string& file) {
    platform::DrawList list;
    stage_.paint(list);
    canvas_.draw(list, size_);
    canvas_.savePng(file);
}

std::optional<platform::sdl::Viewport> parseSize(const std::string& text) {
    constexpr int smallest = 16;
    constexpr int largest = 8192;
    std::istringstream words(text);
    platform::sdl::Viewport size;
    char cross = 0;
    // The text must end right after the height, so "640x480" passes but "640x480px" does not.
    if (!(words >> size.width >> cross >> size.height) || cross != 'x' || !words.eof() ||
        std::min(size.width, size.height) < smallest || std::max(size.width, size.height) > largest) {
        return std::nullopt;
    }
    return size;
}

} // namespace drive
