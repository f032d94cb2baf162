#pragma once

#include "root/Screen.h"

namespace game {

/// The three boards on which players find each other.
class HotPlaceScreen : public Screen {
public:
    explicit HotPlaceScreen(GameRoot& owner);

    void open() override;
};

} // namespace game
