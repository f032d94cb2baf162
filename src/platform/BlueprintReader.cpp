/*
 * Turns one layout tag, with its state and key children, into a Blueprint, and fails at the
 * offending tag instead of guessing. readBlueprint settles the kind first, then reads the look,
 * the content for that kind, the states, the clip states in which the element shows, and last the
 * keys. Later steps rely on earlier ones: the look needs the kind, and the keys need the finished
 * state count and labels. Child elements are not read here; the clip handed in is the one whose
 * states the element may name.
 */
#include "platform/BlueprintReader.h"

#include "platform/Attributes.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace platform {
namespace {

using Kind = Blueprint::Kind;

Kind kindOf(const LayoutNode& node, const Attributes& attributes) {
    constexpr std::pair<std::string_view, Kind> kinds[] = {
        {"group", Kind::Group}, {"captions", Kind::Group}, {"clip", Kind::Clip},   {"picture", Kind::Picture},
        {"fill", Kind::Fill},   {"text", Kind::Text},      {"entry", Kind::Entry}, {"hit", Kind::Hit},
    };
    for (const auto& [tag, kind] : kinds) {
        if (tag == node.tag) {
            return kind;
        }
    }
    attributes.fail("<" + node.tag + "> is neither an element nor a piece");
}

/// A state of `owner`, given by number or label.
int stateIn(const Blueprint* owner, const std::string& word, const Attributes& attributes) {
    if (owner == nullptr) {
        attributes.fail("state " + word + " is named outside any clip");
    }
    // A first digit makes the word a number, so a label that starts with a digit could not be
    // reached. An unknown label gives 0 from stateOf and falls to the range check below, just as
    // state 0 would.
    const bool numbered = !word.empty() && std::isdigit(static_cast<unsigned char>(word.front()));
    const int state = numbered ? static_cast<int>(attributes.numberIn(word)) : owner->stateOf(word);
    if (state < 1 || state > owner->stateCount) {
        attributes.fail("there is no " + std::string(numbered ? "state " : "label ") + word);
    }
    return state;
}

const Picture* pictureNamed(const std::string& name, Pictures& pictures, const Attributes& attributes) {
    // Both cases give null; readStates tells them apart by the source text, where "none" takes the
    // picture away and an empty src leaves the previous one.
    if (name.empty() || name == "none") {
        return nullptr;
    }
    const Picture* picture = pictures.find(name);
    if (picture == nullptr) {
        attributes.fail("there is no picture " + name);
    }
    return picture;
}

void readLook(Blueprint& blueprint, Attributes& attributes) {
    // The common scale is the default for both axes, so scale 2 with scale-x 1 gives (1, 2).
    const float scale = attributes.number("scale", 1);
    blueprint.look = {
        .position = {attributes.number("x", 0), attributes.number("y", 0)},
        .size = {attributes.number("w", 0), attributes.number("h", 0)},
        .scale = {attributes.number("scale-x", scale), attributes.number("scale-y", scale)},
        .rotation = attributes.number("rotation", 0),
        .opacity = attributes.number("opacity", 1),
        .tint = attributes.colour("tint", {}),
        .mirrored = attributes.flag("mirror"),
        .visible = attributes.flag("visible", true),
    };
    blueprint.anchor = attributes.choice<Point>("anchor", {{"centre", {0.5F, 0.5F}},
                                                           {"top-left", {0, 0}},
                                                           {"top", {0.5F, 0}},
                                                           {"left", {0, 0.5F}},
                                                           {"right", {1, 0.5F}},
                                                           {"bottom", {0.5F, 1}}});
    blueprint.masks = attributes.flag("mask");
    blueprint.sinks = attributes.flag("sink");
    blueprint.reveals = attributes.flag("reveal");

    // A group, clip or picture may leave its size out, but a mask may not, whatever its kind.
    const bool needsBox = blueprint.masks || (blueprint.kind != Kind::Group && blueprint.kind != Kind::Clip &&
                                              blueprint.kind != Kind::Picture);
    if (needsBox && (blueprint.look.size.x <= 0 || blueprint.look.size.y <= 0)) {
        attributes.fail("this element needs w and h");
    }
}

/// XML turns a real line break in an attribute into a blank, so layouts write "\n".
std::string withLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

void readWords(Blueprint& blueprint, Attributes& attributes) {
    using Align = TextStyle::Align;
    const bool entry = blueprint.kind == Kind::Entry;
    blueprint.style = {
        .size = attributes.number("size", TextStyle().size),
        .colour = attributes.colour("colour", {}),
        .outlineColour = attributes.colour("outline-colour", {0, 0, 0}),
        .outline = attributes.number("outline", 0),
        .align = attributes.choice<Align>("align",
                                          {{"centre", Align::Centre}, {"left", Align::Start}, {"right", Align::End}}),
        .verticalAlign = attributes.choice<Align>(
            "valign", {{"middle", Align::Centre}, {"top", Align::Start}, {"bottom", Align::End}}),
        .wrap = attributes.flag("wrap", !entry),
    };
    // An entry returns before text, ko and en are read, so refuseUnread later rejects them on an
    // entry tag.
    if (entry) {
        blueprint.texts = {""};
        blueprint.limit = attributes.whole("limit", 0);
        blueprint.digitsOnly = attributes.flag("digits");
        return;
    }

    const std::string korean = withLineBreaks(attributes.text("ko"));
    const std::string english = withLineBreaks(attributes.text("en"));
    if (korean.empty() != english.empty()) {
        attributes.fail("a caption needs both ko and en");
    }
    blueprint.texts = {withLineBreaks(attributes.text("text"))};
    if (!korean.empty()) {
        blueprint.texts = {korean, english};
        blueprint.followsLanguage = true;
    }
}

void readStates(Blueprint& blueprint, const LayoutNode& node, Attributes& attributes, Pictures& pictures) {
    // A next may name a label further down, so the targets wait here until the states are
    // complete. Entry i belongs to state i of the list.
    std::vector<std::pair<const LayoutNode*, std::string>> jumps;
    for (const LayoutNode& child : node.children) {
        if (child.tag != "state") {
            continue;
        }
        Attributes own(child);
        // A state without n follows the one before: given 1, none, 5 and none, the numbers are 1,
        // 2, 5 and 6. Starting from 0 also makes the check below refuse numbers under 1.
        const int previous = blueprint.states.empty() ? 0 : blueprint.states.back().number;
        const std::string source = own.text("src");
        Blueprint::State state{.number = own.whole("n", previous + 1),
                               .label = own.text("label"),
                               .stop = own.flag("stop"),
                               .picture = pictureNamed(source, pictures, own),
                               .changesPicture = !source.empty()};
        if (state.number <= previous) {
            own.fail("states go in rising order");
        }
        // stateOf gives 0 for an empty label, so several states may go without one.
        if (blueprint.stateOf(state.label) != 0) {
            own.fail("the label " + state.label + " is used twice");
        }
        if (state.changesPicture && blueprint.kind != Kind::Picture) {
            own.fail("only the states of a <picture> have a src");
        }
        blueprint.states.push_back(std::move(state));
        jumps.emplace_back(&child, own.text("next"));
        own.refuseUnread();
    }

    using End = Blueprint::End;
    const int loop = attributes.whole("loop", 0);
    const int once = attributes.whole("once", 0);
    const End end = attributes.choice<End>("end", {{"rest", End::Rest}, {"loop", End::Loop}, {"hold", End::Hold}});
    blueprint.animatesItself = loop > 0 || once > 0;
    // loop wins over once, and both win over end. A loop of 8 makes at least 8 states, which play
    // at once unless the play attribute says otherwise.
    blueprint.end = loop > 0 ? End::Loop : once > 0 ? End::Hold : end;
    blueprint.playsAtOnce = attributes.flag("play", blueprint.animatesItself);
    // The largest claim wins: states 3 with a last state numbered 5 makes 5.
    blueprint.stateCount = std::max(
        {attributes.whole("states", 1), loop, once, blueprint.states.empty() ? 1 : blueprint.states.back().number});
    if (blueprint.stateCount > 1 && !blueprint.animatesItself && blueprint.kind != Kind::Clip &&
        blueprint.kind != Kind::Picture) {
        attributes.fail("only a <clip> or a <picture> has states");
    }

    // stateIn checks against stateCount and the labels, so this has to come after both are set.
    // The new Attributes serves to report a fault at the state's own line.
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        if (const auto& [tag, next] = jumps[i]; !next.empty()) {
            blueprint.states[i].next = stateIn(&blueprint, next, Attributes(*tag));
        }
    }
}

/// Reads "2", "4-9", "ready-" (to the end) or several of these with blanks between.
void readShowsIn(Blueprint& blueprint, const Blueprint* clip, Attributes& attributes) {
    const std::string* ranges = attributes.find("in");
    if (ranges == nullptr) {
        return;
    }
    std::istringstream words(*ranges);
    for (std::string word; words >> word;) {
        // The first dash splits the word, so a label with a dash in it cannot be used here. In a
        // clip of 12 states with ready at 4, "2 4-9 ready-" gives 2 to 2, 4 to 9 and 4 to 12.
        const auto dash = word.find('-');
        const int first = stateIn(clip, word.substr(0, dash), attributes);
        const int last = dash == std::string::npos ? first
                         : dash + 1 == word.size() ? clip->stateCount
                                                   : stateIn(clip, word.substr(dash + 1), attributes);
        blueprint.showsIn.push_back({first, last});
    }
}

void readKey(Blueprint& blueprint, const Blueprint* clip, const LayoutNode& node) {
    using Property = Keyframes::Property;
    constexpr std::pair<std::string_view, Property> properties[] = {
        {"dx", Property::X},
        {"dy", Property::Y},
        {"scale", Property::ScaleX},
        {"scale", Property::ScaleY},
        {"scale-x", Property::ScaleX},
        {"scale-y", Property::ScaleY},
        {"rotation", Property::Rotation},
        {"opacity", Property::Opacity},
    };
    Attributes attributes(node);
    // An element that animates itself counts its keys in its own states, any other in those of its
    // clip. With a loop of 8, "end" is state 9; with a once of 8 it is state 8.
    const Blueprint* timeline = blueprint.animatesItself ? &blueprint : clip;
    const std::string at = attributes.text("at");
    // "end" lies one past the last state, where a loop is back at its first.
    const int state = at == "end" && timeline != nullptr
                          ? timeline->stateCount + (timeline->end == Blueprint::End::Loop ? 1 : 0)
                          : stateIn(timeline, at, attributes);
    const std::string* easingName = attributes.find("ease");
    const auto easing = easingName == nullptr ? Easing::Linear : easingNamed(*easingName);
    if (!easing) {
        attributes.fail("there is no easing " + *easingName);
    }
    // scale stands in the table twice, so one value adds a key for each axis. A property left out
    // adds no key.
    for (const auto& [name, property] : properties) {
        if (const std::string* value = attributes.find(name)) {
            blueprint.keyframes.add(property, state, attributes.numberIn(*value), *easing);
        }
    }
    attributes.refuseUnread();
}

} // namespace

// State and key tags describe their parent rather than being elements themselves.
bool isElement(const LayoutNode& node) {
    return node.tag != "state" && node.tag != "key";
}

Blueprint readBlueprint(const LayoutNode& node, const Blueprint* clip, Pictures& pictures) {
    Attributes attributes(node);
    // The file name is kept as a view, so the text behind it must outlive the blueprint.
    Blueprint blueprint{
        .kind = kindOf(node, attributes), .name = attributes.text("name"), .file = node.file, .line = node.line};
    // This comes before readWords, which raises the flag for a text in two languages; set later,
    // it would clear it again.
    blueprint.followsLanguage = node.tag == "captions";
    readLook(blueprint, attributes);
    if (blueprint.kind == Kind::Picture) {
        blueprint.picture = pictureNamed(attributes.text("src"), pictures, attributes);
    } else if (blueprint.kind == Kind::Fill) {
        blueprint.colour = attributes.colour("colour", {});
    } else if (blueprint.kind == Kind::Text || blueprint.kind == Kind::Entry) {
        readWords(blueprint, attributes);
    }
    readStates(blueprint, node, attributes, pictures);
    readShowsIn(blueprint, clip, attributes);
    for (const LayoutNode& child : node.children) {
        if (child.tag == "key") {
            readKey(blueprint, clip, child);
        }
    }
    attributes.refuseUnread();
    return blueprint;
}

} // namespace platform
