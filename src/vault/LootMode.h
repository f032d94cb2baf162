#pragma once

#include "root/Sound.h"
#include "root/widgets/TextMessageClip.h"
#include "vault/Steal.h"
#include "vault/VaultShelves.h"

#include <functional>

namespace game {

/// Picking loot in a cracked vault: three jewels from its shelves and random boxes, and now and then a special box.
/// Nothing is credited before the thief leaves.
class LootMode {
public:
    /// `offerClose` offers the vault's close control, which is hidden until the thief may leave.
    LootMode(GameRoot& root, platform::Element& page, VaultShelves& shelves, std::function<void()> offerClose);
    LootMode(const LootMode&) = delete;
    LootMode& operator=(const LootMode&) = delete;

    void begin();
    /// Starts the cooldown, credits the loot and goes back to where the steal began.
    void leave();

    /// The tutorial's pick, with its sound: the jewel is credited at once.
    void takePracticeJewel(int kind);
    void showCloseButton() { offerClose_(); }

private:
    bool findsSpecialBox() const;
    bool hasAllJewels() const { return std::ssize(loot_.userJevelGetNumArray) == jewelPicks; }
    void mcJewelOkProc(int kind);
    void mcRandomboxProc(int number);
    void mcSpecialbox();
    void showRandomJewel(int number);
    void showSpecialGift();

    void takeMarker(int kind);
    void openBox(platform::Element& box);
    void usePick(Effect sound);
    void flyToSack(const platform::Element& from, int kind);
    void sayVaultIsFull();
    void userJewelGetNumCheck();

    static constexpr int jewelPicks = 3;

    GameRoot& root_;
    platform::Element& page_;
    VaultShelves& shelves_;
    std::function<void()> offerClose_;
    TextMessageClip message_;

    Loot loot_;
    /// The picks left. The tutorial begins with none, and its picks count below 0.
    int userJewelGetCountNum_ = 0;
    Numbered<int, jewelPicks> randomBoxJewelNum_;
    bool doubled_ = false;
};

} // namespace game
