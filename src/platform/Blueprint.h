#pragma once

#include "platform/DrawList.h"
#include "platform/Geometry.h"
#include "platform/Keyframes.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The part of an element's appearance that code may change.
struct Look {
    Point position;
    Point size;
    Point scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    Colour tint;
    bool mirrored = false;
    bool visible = true;
};

/// Everything that a layout says of one element.
struct Blueprint {
    enum class Kind { Group, Clip, Picture, Fill, Text, Entry, Hit };
    /// What a playing element does after its last state.
    enum class End { Rest, Loop, Hold };

    /// What is special about one state.
    struct State {
        int number = 1;
        std::string label;
        /// The state that follows when playing; 0 for the next in order.
        int next = 0;
        bool stop = false;
        /// A picture element shows this from here to the next state that names one.
        const Picture* picture = nullptr;
        bool changesPicture = false;
    };

    struct Range {
        int first;
        int last;
    };

    Kind kind = Kind::Group;
    std::string name;
    std::string_view file;
    int line = 0;

    Look look;
    /// Where the element's position lies in its box: (0, 0) is the upper left corner, (1, 1) the lower right.
    Point anchor{0.5F, 0.5F};
    bool masks = false;
    bool sinks = false;
    /// The horizontal scale uncovers the element from the left instead of squeezing it.
    bool reveals = false;

    int stateCount = 1;
    /// In order of their numbers.
    std::vector<State> states;
    End end = End::Rest;
    bool playsAtOnce = false;
    /// The state is 1 in Korean and 2 otherwise.
    bool followsLanguage = false;

    /// The states of its clip in which the element shows; empty for all.
    std::vector<Range> showsIn;
    Keyframes keyframes;
    /// The keyframes follow the element's own states, not its clip's.
    bool animatesItself = false;

    const Picture* picture = nullptr;
    Colour colour;
    TextStyle style;
    /// One text, or the Korean and the English one.
    std::vector<std::string> texts;
    /// Of an entry field: the most characters it takes (0 for any number), and whether they must be digits.
    int limit = 0;
    bool digitsOnly = false;

    /// 0 when no state has this label.
    int stateOf(std::string_view label) const;
    /// Null for a state with nothing special.
    const State* special(int state) const;
    const Picture* pictureIn(int state) const;
    bool showsInState(int state) const;
};

} // namespace platform
