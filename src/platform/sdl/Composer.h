#pragma once

#include "platform/DrawList.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/Viewport.h"

#include <vector>

namespace platform::sdl {

/// Turns each frame's draw list into sprites at their places in the window, and finds what changed since the last.
class Composer {
public:
    /// Returns the areas of the window that must be drawn again: none when it would look the same.
    const std::vector<Area>& compose(const DrawList& list, Viewport viewport);
    /// Makes the next frame a whole one, for a window that has lost its content.
    void invalidate() { valid_ = false; }
    const Scene& scene() const { return scene_; }
    std::size_t cachedBytes() const { return sprites_.bytes(); }

private:
    void place(const DrawCommand& command);
    void compareScenes();
    void addDamage(Area area);

    SpriteCache sprites_;
    Viewport viewport_;
    DrawList list_;
    Scene scene_;
    Scene previous_;
    std::vector<Area> damage_;
    bool valid_ = false;
};

} // namespace platform::sdl
