#pragma once

#include "root/Screen.h"

namespace game {

/// Guessing another player's vault password against the clock.
class PasswordScreen : public Screen {
public:
    explicit PasswordScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
