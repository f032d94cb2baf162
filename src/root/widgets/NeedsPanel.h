#pragma once

#include "economy/Cost.h"
#include "platform/Element.h"
#include "root/Navigation.h"
#include "root/Sound.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameRoot;

/// The jewels and materials that something needs, held against needed, each with a button that buys one for Cash: a
/// row of `need` pieces.
class NeedsPanel {
public:
    struct Setup {
        int rows;
        /// What stands before the row's number in the names of its elements, and of its effect.
        std::string_view idStem;
        std::string_view effectStem;
        /// Where a shortage of Cash is raised, and the sound that goes with it.
        Origin origin;
        std::optional<Effect> shortageSound;
        /// Runs instead of a purchase that the vault has no room for; without it, room is not asked for.
        std::function<void(Piece)> noRoom;
    };

    NeedsPanel(GameRoot& root, platform::Element& page, Setup setup);
    NeedsPanel(const NeedsPanel&) = delete;
    NeedsPanel& operator=(const NeedsPanel&) = delete;

    /// Draws the needs and says whether all are met. A row that was bought from sells no more until this runs again.
    bool show(const Needs& needs);
    void hide() { show({}); }

private:
    platform::Element& part(std::string_view stem, int row) const;
    bool showRow(int row, const Need& need);
    void buy(int row);

    GameRoot& root_;
    platform::Element& page_;
    Setup setup_;
    Needs needs_;
};

/// Draws a page's `level-need` and `gold-need` pieces and says whether both are met.
bool showLevelAndGoldNeeds(const GameRoot& root, platform::Element& page, int level, Amount gold);

} // namespace game
