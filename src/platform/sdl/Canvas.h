#pragma once

#include "platform/DrawList.h"
#include "platform/sdl/Bitmap.h"
#include "platform/sdl/Composer.h"

#include <string>
#include <vector>

namespace platform::sdl {

/// The stage drawn in software into a bitmap, for a window without a GPU or for a screenshot.
class Canvas {
public:
    /// Brings the bitmap up to date and returns the areas that changed.
    const std::vector<Area>& draw(const DrawList& list, Viewport viewport);
    void invalidate() { composer_.invalidate(); }

    const Bitmap& bitmap() const { return bitmap_; }
    std::size_t cachedBytes() const { return composer_.cachedBytes(); }
    /// Throws when the file cannot be written.
    void savePng(const std::string& file) const;

private:
    Composer composer_;
    Bitmap bitmap_;
};

} // namespace platform::sdl
