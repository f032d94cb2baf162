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
    void loadRefused() { showRefusal(true); }
    /// Whether the animation has begun, so that the Back key may ask to quit.
    bool begun() const;

private:
    void showRefusal(bool refused);
    /// Wires a button that acts only while the title waits for Start.
    void onWaitingTap(std::string_view button, platform::Element::Handler action);
    /// Wires one of the ways on from a refused load.
    void onRefusalTap(std::string_view button, platform::Element::Handler action);
};

} // namespace game
