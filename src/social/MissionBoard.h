#pragma once

#include "platform/Element.h"
#include "root/VisitLists.h"

namespace game {

class GameRoot;

/// Draws the kept mission set: the five orders on the notice board, and what the miner has to say about them.
class MissionBoard {
public:
    MissionBoard(GameRoot& root, platform::Element& page) : root_(root), page_(page) {}

    /// Draws the set with no order chosen.
    void missionSet() const;
    /// Frames one slot, or with 0 none.
    void highlight(int slot) const;
    /// Shows what a slot asks and pays, and whether the player can deliver it.
    void missionInfoView(int slot) const;
    /// Each turns the figures on show into gains and starts their animation.
    void missionInfoViewEffect(int slot) const;
    void allClearEffect() const;
    /// Takes the stamp and the helper's name off a done order.
    void clearOrder(int slot) const;

private:
    void drawOrder(int slot, const MissionSlot& mission) const;
    void drawOwnAdvice() const;
    void drawHelperAdvice() const;

    GameRoot& root_;
    platform::Element& page_;
};

} // namespace game
