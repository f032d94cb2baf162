#pragma once

#include "platform/DrawList.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/Typeface.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace platform::sdl {

/// Rasterises pictures and texts when they are first needed and keeps the ones used last.
class SpriteCache {
public:
    /// The command's picture, text or plain box at `scale` pixels to each of its own.
    const std::shared_ptr<const Sprite>& spriteFor(const DrawCommand& command, float scale);
    /// Drops the sprites that were used longest ago until the rest fit, but never one that is still shown.
    void trim(std::size_t budgetBytes);
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        std::uintptr_t picture;
        std::uint64_t text;
        float width;
        float height;
        float scale;
        bool caret;

        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr): a defaulted comparison
    };

    struct Entry {
        std::shared_ptr<const Sprite> sprite;
        std::uint64_t lastUse = 0;
    };

    Sprite make(const DrawCommand& command, float scale);

    Typeface typeface_;
    std::map<Key, Entry> entries_;
    std::uint64_t uses_ = 0;
    std::size_t bytes_ = 0;
};

/// The pixels that a picture of this length takes; rounded up, so that neighbours leave no seam.
int pixelsAcross(float length);

} // namespace platform::sdl
