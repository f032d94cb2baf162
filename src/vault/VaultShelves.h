#pragma once

#include "economy/PlayerRecord.h"
#include "root/widgets/DragList.h"

namespace game {

class GameRoot;

/// The three holdings, numbered like their tabs.
enum class VaultTab { Jewels = 1, Materials, Minerals };

/// The vault's list of seventeen counts, which scrolls under the finger.
class VaultShelves : public DragList {
public:
    VaultShelves(const GameRoot& root, platform::Element& strip);

    void scrollToTop();
    void show(VaultTab tab, const KindCounts& counts);
    /// Redraws one count of the tab shown.
    void showCount(int number, int count);
    platform::Element& marker(int kind) const { return strip_.at("mc_jewelok", kind); }
    void hideMarkers() const;
    /// Also stops them, so that none is left to finish its pick.
    void rewindMarkers() const;

private:
    const GameRoot& root_;
};

} // namespace game
