/*
 * Turns a draw list into placements in window pixels and finds which areas differ from the last
 * frame. compose() drives it: place() adds to scene_ in drawing order, compareScenes() matches the
 * result against previous_, and addDamage() gathers the differences in damage_. The next compose()
 * reuses scene_ and damage_, so the references handed out describe one frame and must be read
 * before it.
 */
#include "platform/sdl/Composer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

/// The cache holds as many pixels as this many stages do in the window.
constexpr float cachedStages = 8;
constexpr std::size_t mostDamagedAreas = 24;

bool near(float value, float wanted) {
    return std::abs(value - wanted) < 1e-3F;
}

/// Takes the pixels of a command's sprite, counted from the corner of its box, to the window's.
Transform fromSpriteBox(const DrawCommand& command, const Transform& toWindow, float scale, bool atRest) {
    const Rect& box = command.box;
    const Point corner = toWindow.apply(Point{box.x, box.y});
    // At rest sprite pixels map one to one onto window pixels, leaving just a sign for mirroring,
    // and the corner snaps to a whole pixel: 10.4 becomes 10, 10.5 becomes 11.
    if (atRest) {
        return {std::copysign(1.0F, toWindow.a), 0, 0, std::copysign(1.0F, toWindow.d), std::floor(corner.x + 0.5F),
                std::floor(corner.y + 0.5F)};
    }
    // The stage length that one sprite pixel covers. Dividing by the whole pixel count makes the
    // sprite span its box exactly; text is not stretched that way.
    const auto step = [&](float length) {
        return command.text ? 1 / scale : length / static_cast<float>(pixelsAcross(length * scale));
    };
    return toWindow * Transform{step(box.w), 0, 0, step(box.h), box.x, box.y};
}

} // namespace

const std::vector<Area>& Composer::compose(const DrawList& list, Viewport viewport) {
    damage_.clear();
    valid_ = valid_ && viewport == viewport_;
    // scene_ stays as it was, so it can still be drawn from.
    if (valid_ && list == list_) {
        return damage_;
    }
    list_ = list;
    viewport_ = viewport;
    // previous_ was cleared at the end of the last composition, so the swap also leaves scene_
    // empty for place() to fill.
    scene_.swap(previous_);
    for (const DrawCommand& command : list) {
        place(command);
    }
    if (valid_) {
        compareScenes();
    } else {
        damage_.push_back({0, 0, viewport.width, viewport.height});
    }
    valid_ = true;
    // Lets go of the old frame's sprites before the cache is trimmed.
    previous_.clear();

    const float scale = std::max(viewport.scale(), 1.0F);
    sprites_.trim(static_cast<std::size_t>(cachedStages * stageWidth * stageHeight * scale * scale) * sizeof(Pixel));
    return damage_;
}

void Composer::place(const DrawCommand& command) {
    const Transform toWindow = viewport_.transform() * command.transform;
    const Area clip = Area::nearest(viewport_.transform().apply(command.clip.intersected(stageRect)));
    const Rect box = toWindow.apply(command.box);
    const auto opacity = static_cast<std::uint32_t>(std::lround(std::clamp(command.opacity, 0.0F, 1.0F) * 255));
    Placement placement{.colour = faded(pixelOf(command.colour), opacity)};
    // The determinant is the factor by which areas grow. The negated comparison also catches NaN,
    // which a plain `<=` would let through.
    const bool flattened = !(std::abs(toWindow.a * toWindow.d - toWindow.b * toWindow.c) > 1e-6F);
    if (placement.colour == 0 || flattened || command.box.empty() || Area::around(box).intersected(clip).empty()) {
        return;
    }

    const bool upright = near(toWindow.b, 0) && near(toWindow.c, 0);
    if (command.kind == DrawCommand::Kind::Fill && upright) {
        placement.area = Area::nearest(box);
    } else {
        // The scale comes from the resting size, not the current transform, so a command that
        // grows or turns keeps asking for the same scale.
        const float scale = (command.restingScale > 0 ? command.restingScale : 1) * viewport_.scale();
        const bool atRest = upright && near(std::abs(toWindow.a), scale) && near(std::abs(toWindow.d), scale);
        placement.sprite = sprites_.spriteFor(command, scale);
        const Sprite& sprite = *placement.sprite;
        placement.transform =
            fromSpriteBox(command, toWindow, scale, atRest) * Transform{.tx = sprite.offset.x, .ty = sprite.offset.y};
        placement.aligned = atRest && toWindow.a > 0 && toWindow.d > 0;
        const Rect pixels{0, 0, static_cast<float>(sprite.bitmap.width), static_cast<float>(sprite.bitmap.height)};
        // Smoothing spreads a sprite by half of one of its pixels.
        placement.area = Area::around(placement.transform.apply(pixels.grown(atRest || pixels.empty() ? 0 : 0.5F)));
    }
    placement.area = placement.area.intersected(clip);
    if (!placement.area.empty()) {
        scene_.push_back(std::move(placement));
    }
}

/// Whatever the two scenes share, in the same order, needs no drawing; everything else in either is damage.
void Composer::compareScenes() {
    // The cursor moves forward only. From A B C to A C D, A matches, B is skipped as damage, C
    // matches and D is damage. A placement that moved behind another in the order is therefore
    // damage too.
    auto unmatched = previous_.begin();
    const auto damageUpTo = [&](Scene::iterator end) {
        for (; unmatched != end; ++unmatched) {
            addDamage(unmatched->area);
        }
    };
    for (const Placement& placement : scene_) {
        if (const auto same = std::find(unmatched, previous_.end(), placement); same != previous_.end()) {
            damageUpTo(same);
            ++unmatched;
        } else {
            addDamage(placement.area);
        }
    }
    damageUpTo(previous_.end());
}

void Composer::addDamage(Area area) {
    // A union can touch areas already passed, so the scan starts again after each merge. When the
    // list is full, the new area is united with the first even if they lie apart, which keeps the
    // count at 24 or below.
    for (std::size_t index = 0; index < damage_.size();) {
        if (damage_.size() >= mostDamagedAreas || !damage_[index].intersected(area).empty()) {
            area = area.united(damage_[index]);
            damage_[index] = damage_.back();
            damage_.pop_back();
            index = 0;
        } else {
            ++index;
        }
    }
    damage_.push_back(area);
}

} // namespace platform::sdl
