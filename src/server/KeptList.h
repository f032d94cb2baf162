#pragma once

#include "root/Screens.h"
#include "server/Answer.h"

#include <utility>

namespace game {

/// The handler of a load that replaces a list of the visit.
/// A list that comes for a visit that is over would replace the one on show, so it is dropped.
template <typename List>
auto keepingIn(List& kept, const Screens& screens, AnswerHandler done) {
    return screens.duringThisVisit([&kept, done = std::move(done)](const Answer& answer, const List& list) {
        if (answer.ok()) {
            kept = list;
        }
        done(answer);
    });
}

} // namespace game
