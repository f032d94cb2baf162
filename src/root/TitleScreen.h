#pragma once

#include "root/View.h"

namespace game {

/// Waits for the player's record, and then for the player's Start.
class TitleScreen : public View {
public:
    explicit TitleScreen(GameRoot& owner);

    /// The record has arrived.
    void go();
    /// The server would not give the record, or gave a faulty one.
    void loadRefused();
    /// Whether the animation has begun, so that the Back key may ask to quit.
    bool begun() const { return begun_; }

private:
    bool begun_ = false;
};

} // namespace game
