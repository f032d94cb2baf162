#pragma once

#include "root/Screen.h"

namespace game {

/// The four boxes of the player's own stand or of another player's.
class SaleStandScreen : public Screen {
public:
    explicit SaleStandScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
