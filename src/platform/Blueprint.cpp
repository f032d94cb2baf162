/*
 * Answers questions about an element's states from what its layout says.
 */
#include "platform/Blueprint.h"

#include <algorithm>

namespace platform {

int Blueprint::stateOf(std::string_view label) const {
    const auto found = std::ranges::find(states, label, &State::label);
    // An empty label would match the first unlabelled state, so it is turned down.
    return found == states.end() || label.empty() ? 0 : found->number;
}

const Blueprint::State* Blueprint::special(int state) const {
    const auto found = std::ranges::find(states, state, &State::number);
    return found == states.end() ? nullptr : &*found;
}

const Picture* Blueprint::pictureIn(int state) const {
    const Picture* shown = picture;
    for (const State& special : states) {
        // The states rise in number, so the last match wins: with pictures at 1 and 5, state 7
        // shows the one from 5.
        if (special.number <= state && special.changesPicture) {
            shown = special.picture;
        }
    }
    return shown;
}

bool Blueprint::showsInState(int state) const {
    return showsIn.empty() ||
           std::ranges::any_of(showsIn, [state](Range range) { return range.first <= state && state <= range.last; });
}

} // namespace platform
