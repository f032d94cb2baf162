#pragma once

#include "root/Screen.h"

namespace game {

/// Sound, language, coupons and links.
class OptionsOverlay : public Screen {
public:
    explicit OptionsOverlay(GameRoot& owner);

    void open() override;
};

} // namespace game
