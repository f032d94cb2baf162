/*
 * Walks the element tree depth first and appends a command for each element that has something to
 * show. The command travels by value: each level works its transform, opacity and tint into its
 * own copy and narrows the clip, so children inherit them and siblings do not affect one another.
 * Text commands point at the element's own words, so the list is good only while the tree stays
 * unchanged.
 */
#include "platform/Painter.h"

#include "platform/Stage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

// Frames 0 to 14 show the caret, 15 to 29 hide it, and so on.
constexpr int caretBlinkFrames = framesPerSecond / 2;
/// A text's outline may lie this far outside its box.
constexpr float textOverhang = 6;

Colour multiplied(Colour first, Colour second) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(first.r, second.r), times(first.g, second.g), times(first.b, second.b), times(first.a, second.a)};
}

// Rotating before each mix makes the order count, so moving words from `text` to `composing`
// changes the key. The box, scale and caret are left out: a change in them alone keeps the key.
std::uint64_t keyOf(const TextBlock& block) {
    std::uint64_t key = std::hash<std::string>{}(block.text);
    const auto mix = [&key](std::uint64_t value) { key = (std::rotl(key, 23) ^ value) * 0x9e3779b97f4a7c15; };
    const TextStyle& style = block.style;
    mix(std::hash<std::string>{}(block.composing));
    mix(std::bit_cast<std::uint32_t>(style.size));
    mix(std::bit_cast<std::uint32_t>(style.outline));
    mix(std::bit_cast<std::uint32_t>(style.colour));
    mix(std::bit_cast<std::uint32_t>(style.outlineColour));
    mix(static_cast<std::uint64_t>(style.align));
    mix(static_cast<std::uint64_t>(style.verticalAlign));
    mix(style.wrap ? 1 : 0);
    return key;
}

} // namespace

void Painter::paint(const Element& root) {
    paint(root, {.clip = stageRect});
}

void Painter::paint(const Element& element, DrawCommand command) {
    if (!element.displayed()) {
        return;
    }
    const Blueprint& blueprint = element.blueprint();
    const Pose pose = element.pose();
    command.opacity *= std::clamp(element.opacity() * pose.opacity, 0.0F, 1.0F);
    // A zero hides the children as well, since their opacity is multiplied into this one.
    if (command.opacity == 0) {
        return;
    }

    const bool sunk = blueprint.sinks && element.stage().finger().holds(element);
    command.transform = command.transform * element.toParent(pose, sunk);
    // Read from the blueprint and not from the current scale, so an animation leaves it alone; a
    // mirrored element counts with a positive scale.
    command.restingScale *= std::abs(blueprint.look.scale.y);
    command.colour = multiplied(command.colour, element.look_.tint);
    command.box = element.box();
    if (blueprint.masks || blueprint.reveals) {
        Rect window = command.box;
        if (blueprint.reveals) {
            // At a scale of 0.25 a box 200 wide keeps its left 50, measured before the transform.
            window.w *= std::clamp(element.scale().x, 0.0F, 1.0F);
        }
        command.clip = command.clip.intersected(command.transform.apply(window));
        if (command.clip.empty()) {
            return;
        }
    }

    draw(element, command);
    for (const Element* child : element.children()) {
        paint(*child, command);
    }
}

void Painter::draw(const Element& element, DrawCommand command) {
    const Blueprint& blueprint = element.blueprint();
    if (blueprint.kind == Blueprint::Kind::Group || blueprint.kind == Blueprint::Kind::Clip ||
        blueprint.kind == Blueprint::Kind::Hit) {
        return;
    }
    // This skips the element alone; its children are still visited, since they may lie outside its
    // box.
    const Rect covered = command.transform.apply(command.box);
    if (covered.empty() || !covered.grown(textOverhang).overlaps(command.clip)) {
        return;
    }

    if (blueprint.kind == Blueprint::Kind::Picture) {
        command.kind = DrawCommand::Kind::Picture;
        command.picture = blueprint.pictureIn(element.state());
        if (command.picture == nullptr) {
            return;
        }
    } else if (blueprint.kind == Blueprint::Kind::Fill) {
        command.kind = DrawCommand::Kind::Fill;
        command.colour = multiplied(command.colour, blueprint.colour);
    } else {
        Stage& stage = element.stage();
        command.kind = DrawCommand::Kind::Text;
        command.text = &element.words();
        command.caret = blueprint.kind == Blueprint::Kind::Entry && stage.keyboard().focused() == &element &&
                        stage.frame() / caretBlinkFrames % 2 == 0;
        // An empty entry with the focus still gets a command in the frames that show the caret.
        if (command.text->text.empty() && command.text->composing.empty() && !command.caret) {
            return;
        }
        command.textKey = keyOf(*command.text);
    }
    list_.push_back(command);
}

} // namespace platform
