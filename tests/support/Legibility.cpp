/*
 * Finds texts and controls that are too small on a stage. Texts are judged from the painted draw
 * list, at the size the typeface fits into their boxes, while controls are found by walking the
 * element tree. Both checks add sentences to one shared list.
 */
#include "support/Legibility.h"

#include "drive/Inspection.h"
#include "platform/sdl/TextFit.h"
#include "platform/sdl/Typeface.h"

#include <sstream>

namespace support {
namespace {

using platform::Element;

constexpr float smallestText = 13;
constexpr float smallestControl = 44;
// Absorbs rounding: a text of size 12.96 passes, one of 12.94 is reported.
constexpr float tolerance = 0.05F;

std::string sentence(const auto&... parts) {
    std::ostringstream words;
    (words << ... << parts);
    return words.str();
}

void checkTexts(const platform::Stage& stage, std::vector<std::string>& faults) {
    platform::sdl::Typeface typeface;
    platform::DrawList list;
    stage.paint(list);
    for (const platform::DrawCommand& command : list) {
        if (command.text == nullptr) {
            continue;
        }
        const auto fit = fitText(typeface, *command.text, command.box.w, command.box.h);
        // The fitted size is scaled before it is judged: 20 at a resting scale of 0.6 counts as 12
        // and is reported.
        const float size = fit.size * command.restingScale;
        if (size < smallestText - tolerance || fit.splitsWord) {
            faults.push_back(sentence('"', command.text->text, "\" fits its ", command.box.w, 'x', command.box.h,
                                      " box only at size ", size, fit.splitsWord ? " with a word split" : ""));
        }
    }
}

void checkControls(const Element& element, std::vector<std::string>& faults) {
    // Returning here leaves out the whole subtree of a hidden element.
    if (!element.displayed()) {
        return;
    }
    const platform::Blueprint& blueprint = element.blueprint();
    if (element.hasTouchHandler() || blueprint.kind == platform::Blueprint::Kind::Entry) {
        const platform::Rect bounds = element.bounds();
        // The shorter side decides, so 120x30 is too small. A control that a touch at its centre
        // can't reach is passed over.
        if (std::min(bounds.w, bounds.h) < smallestControl - tolerance && drive::reaches(bounds.centre(), element)) {
            faults.push_back(sentence("the control ", element.name(), " (", blueprint.file, ':', blueprint.line,
                                      ") is only ", bounds.w, 'x', bounds.h));
        }
    }
    for (const Element* child : element.children()) {
        checkControls(*child, faults);
    }
}

} // namespace

std::vector<std::string> legibilityFaults(platform::Stage& stage) {
    std::vector<std::string> faults;
    checkTexts(stage, faults);
    checkControls(stage.root(), faults);
    return faults;
}

} // namespace support
