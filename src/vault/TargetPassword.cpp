/*
 * Shows a hidden password place by place and trades items for hints about single digits.
 * userVaultInfoSet starts a new password with no hints, showMarkers then draws what can be had,
 * and a press on a marker leads to openSafeUseItem, which spends the item, records it and draws
 * the markers again. Drawing and presses both ask onOffer, so what is shown and what is accepted
 * follow one rule.
 */
#include "vault/TargetPassword.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"
#include "vault/PasswordDisplay.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array hintItems{VaultItem::RevealDigit, VaultItem::HighLowHint};
constexpr float placePitch = 62;

// Layouts count from 1: two digits use layout 1, four digits layout 3.
int layoutFor(int digits) {
    return digits - TargetPassword::shortest + 1;
}

} // namespace

// Wires the markers of every layout at once, as the length changes with the password. The handlers
// keep `this` and their own copy of takesPresses, so the object must outlive the presses.
TargetPassword::TargetPassword(GameRoot& root, platform::Element& display, const std::function<bool()>& takesPresses)
    : root_(root), display_(display) {
    for (int digits = shortest; digits <= longest; ++digits) {
        for (int position = 1; position <= digits; ++position) {
            for (const VaultItem item : hintItems) {
                marker(item, digits, position).onPress([this, item, position, takesPresses] {
                    // A high-or-low result stays visible as a marker; asking onOffer again keeps a
                    // press on it from spending a second item.
                    if (takesPresses() && onOffer(item, position)) {
                        openSafeUseItem(item, position);
                    }
                });
            }
        }
    }
}

platform::Element& TargetPassword::marker(VaultItem item, int digits, int position) const {
    return display_.at("mc_mineitemview" + std::to_string(static_cast<int>(item)) + '_' +
                           std::to_string(layoutFor(digits)) + '_',
                       position);
}

void TargetPassword::userVaultInfoSet(std::string password) {
    password_ = std::move(password);
    hints_ = {};
    display_.gotoAndStop(layoutFor(length()));
    platform::Element& places = display_.at("mc_places");
    centrePlaces(places, length(), placePitch);
    // Runs to the longest length, so that places left from a longer password are hidden too.
    for (int position = 1; position <= longest; ++position) {
        places.at("mc_t", position).setVisible(false);
        places.at("mc_unknown", position).setVisible(position <= length());
    }
    hideMarkers();
}

void TargetPassword::showMarkers() const {
    for (int position = 1; position <= length(); ++position) {
        for (const VaultItem item : hintItems) {
            platform::Element& shown = marker(item, length(), position);
            const bool hasResult = item == VaultItem::HighLowHint && hints_[position] == item;
            shown.setVisible(hasResult || onOffer(item, position));
            if (hasResult) {
                // '0' to '4' count as low, '5' to '9' as high.
                shown.gotoAndStop(digitAt(position) > '4' ? "high" : "low");
            } else if (shown.visible() && isResting(shown)) {
                playEffect(shown);
            }
        }
    }
}

void TargetPassword::reveal(const std::string& guess) {
    hideMarkers();
    int position = 0;
    for (const char digit : guess) {
        showPlace(++position, digit);
    }
}

bool TargetPassword::onOffer(VaultItem item, int position) const {
    // With four digits an item serves at most three positions: the third passes as 2 < 3, a fourth
    // fails as 3 < 3.
    return !hints_[position] && root_.record.held(item) > 0 && std::ranges::count(hints_, item) < length() - 1;
}

void TargetPassword::hideMarkers() const {
    for (int position = 1; position <= length(); ++position) {
        for (const VaultItem item : hintItems) {
            marker(item, length(), position).setVisible(false);
        }
    }
}

void TargetPassword::showPlace(int position, char digit) const {
    const platform::Element& places = display_.at("mc_places");
    places.at("mc_unknown", position).setVisible(false);
    places.at("mc_t", position).setVisible(true);
    showDigit(places.at("mc_t", position), digit);
}

void TargetPassword::openSafeUseItem(VaultItem item, int position) {
    root_.sound.gameEffectSound(Effect::Hint);
    root_.holdings.vaultItemMinusProc(item, 1);
    hints_[position] = item;
    if (item == VaultItem::RevealDigit) {
        showPlace(position, digitAt(position));
    }
    // All markers are redrawn, since one purchase can use up the last item held or reach its limit
    // and so end the offers elsewhere.
    showMarkers();
}

} // namespace game
