#pragma once

#include "mainmap/mining/MiningRun.h"
#include "platform/Element.h"

namespace game {

/// Draws the miner's cart, the hook with its load, and what flies from them.
class CartView {
public:
    explicit CartView(platform::Element& screen);

    void draw(const MiningRun& run, Cues cues);

private:
    void drawCart(const MiningRun& run);
    void drawLoad(const MiningRun& run);
    void drawFlight(const MiningRun& run);
    void playEffects(const MiningRun& run, Cues cues);
    /// Plays an effect that stays behind where the jaws are now.
    void playAtJaws(std::string_view name, const Hook& hook);

    platform::Element& screen_;
    platform::Element& cart_;
    platform::Element& device_;
    platform::Element& load_;
    platform::Element& flyer_;
    Numbered<platform::Element*, slotCount> stripPlaces_;
};

} // namespace game
