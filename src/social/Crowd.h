#pragma once

#include "platform/Element.h"
#include "root/VisitLists.h"
#include "root/widgets/FlickList.h"

#include <functional>
#include <vector>

namespace game {

/// The players of one hot-place board, standing along a square that is dragged sideways: the `crowd` piece.
class Crowd {
public:
    /// `chosen` hears the place, from 1, of a player who was tapped.
    Crowd(platform::Element& square, const std::function<void(int place)>& chosen);

    /// Shows the square from its start, with the player's own entry marked.
    void userDataSet(const std::vector<BoardUser>& users, UserNum ownUid);
    void hide();

private:
    void drawUser(int place, const BoardUser& user, bool own);

    platform::Element& square_;
    FlickList list_;
};

} // namespace game
