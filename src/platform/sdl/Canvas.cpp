/*
 * Keeps one bitmap between frames and redraws in it just the areas the composer reports as
 * damaged, so the other pixels carry over.
 */
#include "platform/sdl/Canvas.h"

#include "platform/sdl/Blitter.h"
#include "platform/sdl/Surfaces.h"

#include <SDL_image.h>

namespace platform::sdl {

const std::vector<Area>& Canvas::draw(const DrawList& list, Viewport viewport) {
    // A new size also makes compose() report the whole viewport, so the fresh bitmap is redrawn
    // entirely.
    if (bitmap_.width != viewport.width || bitmap_.height != viewport.height) {
        bitmap_ = Bitmap(viewport.width, viewport.height);
    }
    const std::vector<Area>& damage = composer_.compose(list, viewport);
    for (const Area& area : damage) {
        drawScene(composer_.scene(), area, bitmap_);
    }
    return damage;
}

void Canvas::savePng(const std::string& file) const {
    if (IMG_SavePNG(surfaceOver(bitmap_, SDL_PIXELFORMAT_RGB888).get(), file.c_str()) != 0) {
        fail("cannot write " + file);
    }
}

} // namespace platform::sdl
