#pragma once

#include "root/Screen.h"

namespace game {

/// The mining run, with its ready and result pages.
class MiningScreen : public Screen {
public:
    explicit MiningScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
