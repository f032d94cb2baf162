#pragma once

#include "root/View.h"

namespace game {

/// The story that greets a player without an account.
class IntroScreen : public View {
public:
    explicit IntroScreen(GameRoot& owner);

    /// The screen has just been attached.
    void open();
};

} // namespace game
