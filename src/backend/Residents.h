#pragma once

#include "backend/World.h"

#include <optional>
#include <vector>

namespace backend {

/// Stand-ins for other players, so that one person alone can trade, help and steal. They have no timer of their own:
/// before requests are answered they do what has fallen due, which also covers the time that the server was off.
class Residents {
public:
    explicit Residents(World& world) : world_(world) {}

    /// Wakes so many of the stored residents, and creates those that are missing.
    void moveIn(int count);

    /// At most once a minute: restocks their stands and missions, buys players' boxes and joins the boards.
    void catchUp();

    /// Now and then helps or robs a player who has been away.
    void callOn(UserNumber player);

private:
    UserNumber create(int index);
    void restockStand(UserNumber resident);
    void renewMissions(UserNumber resident);
    void appraiseNewBoxes();
    UserNumber anyone();

    World& world_;
    std::vector<UserNumber> numbers_;
    std::optional<std::int64_t> lastRound_;
};

} // namespace backend
