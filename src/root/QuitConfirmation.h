#pragma once

#include "root/View.h"

namespace game {

/// Asks whether to end the game.
class QuitConfirmation : public View {
public:
    explicit QuitConfirmation(GameRoot& owner);

    /// Changes nothing while it is open already.
    void gameendMCOpen();
    void gameendMCClose();
    bool isOpen() const { return clip().attached(); }
};

} // namespace game
