#pragma once

#include "economy/ItemTables.h"
#include "platform/Element.h"
#include "root/Numbered.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class GameRoot;

/// The hidden password on the safe door, with the markers that sell hints about it. Each digit takes one hint, and
/// neither item serves for every digit, so hints alone never give the password away.
class TargetPassword {
public:
    static constexpr int shortest = 2;
    static constexpr int longest = 4;

    /// While `takesPresses` says no, the markers do nothing.
    TargetPassword(GameRoot& root, platform::Element& display, const std::function<bool()>& takesPresses);
    TargetPassword(const TargetPassword&) = delete;
    TargetPassword& operator=(const TargetPassword&) = delete;

    /// Shows an empty place for each digit, and no markers.
    void userVaultInfoSet(std::string password);
    /// Offers the hints that can still be had, and keeps the high-or-low results in view.
    void showMarkers() const;
    /// The right guess takes the place of all hints.
    void reveal(const std::string& guess);

private:
    int length() const { return static_cast<int>(password_.size()); }
    char digitAt(int position) const { return password_.at(static_cast<std::size_t>(position - 1)); }
    platform::Element& marker(VaultItem item, int digits, int position) const;
    bool onOffer(VaultItem item, int position) const;
    void hideMarkers() const;
    void showPlace(int position, char digit) const;
    void openSafeUseItem(VaultItem item, int position);

    GameRoot& root_;
    platform::Element& display_;
    std::string password_;
    /// The item spent on each position.
    Numbered<std::optional<VaultItem>, longest> hints_;
};

} // namespace game
