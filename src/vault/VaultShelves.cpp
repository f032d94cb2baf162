/*
 * Fills a draggable strip with the names and counts of one tab and looks after the markers on it.
 */
#include "vault/VaultShelves.h"

#include "root/GameRoot.h"

namespace game {
namespace {

constexpr platform::Point top{8, 149};
constexpr float travel = 364;

} // namespace

// The zero width allows no sideways movement; upwards the strip goes from y 149 to 149 - 364 =
// -215.
VaultShelves::VaultShelves(const GameRoot& root, platform::Element& strip)
    : DragList(strip, {top.x, top.y - travel, 0, travel}), root_(root) {}

void VaultShelves::scrollToTop() {
    restAt(top);
}

void VaultShelves::show(VaultTab tab, const KindCounts& counts) {
    strip_.gotoAndStop(static_cast<int>(tab));
    for (int number = 1; number <= KindCounts::size(); ++number) {
        // Jewels and Minerals share the jewel names; just Materials have their own.
        const Piece namesake = tab == VaultTab::Materials ? Piece::material(number) : Piece::jewel(number);
        strip_.at("txt_name", number).setText(root_.say(tables::name(namesake)));
        showCount(number, counts[number]);
    }
}

void VaultShelves::showCount(int number, int count) {
    strip_.at("txt_num", number).setNumber(count);
    // A kind with none held stays in its place, faded.
    strip_.at("mc_thing", number).setOpacity(count > 0 ? 1 : 0.4F);
}

void VaultShelves::hideMarkers() const {
    for (int kind = 1; kind <= KindCounts::size(); ++kind) {
        marker(kind).setVisible(false);
    }
}

void VaultShelves::rewindMarkers() const {
    for (int kind = 1; kind <= KindCounts::size(); ++kind) {
        marker(kind).reset();
    }
}

} // namespace game
