#pragma once

#include "root/Screen.h"

namespace game {

/// The players whose vaults may be tried.
class StealListScreen : public Screen {
public:
    explicit StealListScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
