/*
 * Looks sprites up by what determines their pixels, makes the missing ones and stamps each use
 * with a rising count. The byte total follows each insertion and removal, and trimming works from
 * it and the stamps. A caller that copies the shared pointer it gets thereby protects the sprite
 * from being trimmed.
 */
#include "platform/sdl/SpriteCache.h"

#include "platform/sdl/Lettering.h"
#include "platform/sdl/Svg.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

std::size_t bytesOf(const Sprite& sprite) {
    return sizeof(Sprite) + sprite.bitmap.pixels.size() * sizeof(Pixel) + sprite.rows.size() * sizeof(Sprite::Row);
}

} // namespace

int pixelsAcross(float length) {
    // The 0.01 absorbs float error: 10.005 gives 10, while 10.5 gives 11. A length of zero still
    // takes one pixel.
    return std::max(1, static_cast<int>(std::ceil(length - 0.01F)));
}

const std::shared_ptr<const Sprite>& SpriteCache::spriteFor(const DrawCommand& command, float scale) {
    const Key key{reinterpret_cast<std::uintptr_t>(command.picture),
                  command.textKey,
                  command.box.w,
                  command.box.h,
                  scale,
                  command.caret};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, Entry{std::make_shared<const Sprite>(make(command, scale))}).first;
        bytes_ += bytesOf(*found->second.sprite);
    }
    found->second.lastUse = ++uses_;
    return found->second.sprite;
}

void SpriteCache::trim(std::size_t budgetBytes) {
    while (bytes_ > budgetBytes) {
        const auto shown = [](const Entry& entry) { return entry.sprite.use_count() > 1; };
        // False sorts before true, so an unshown sprite last used at 7 goes before a shown one
        // last used at 3. If the minimum is shown, all are, and the cache stays over budget.
        const auto oldest = std::ranges::min_element(
            entries_, {}, [&](const auto& entry) { return std::pair(shown(entry.second), entry.second.lastUse); });
        if (shown(oldest->second)) {
            return;
        }
        bytes_ -= bytesOf(*oldest->second.sprite);
        entries_.erase(oldest);
    }
}

Sprite SpriteCache::make(const DrawCommand& command, float scale) {
    if (command.kind == DrawCommand::Kind::Text) {
        return letter(typeface_, command, scale);
    }
    const int width = pixelsAcross(command.box.w * scale);
    const int height = pixelsAcross(command.box.h * scale);
    return Sprite(command.picture ? rasterise(*command.picture, width, height, scale)
                                  : Bitmap(width, height, opaqueWhite));
}

} // namespace platform::sdl
