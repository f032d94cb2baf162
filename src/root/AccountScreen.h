#pragma once

#include "root/View.h"

namespace game {

/// Takes a new player's vault password and nickname, and asks the server for an account.
class AccountScreen : public View {
public:
    explicit AccountScreen(GameRoot& owner);

    /// The screen has just been attached.
    void open();
};

} // namespace game
