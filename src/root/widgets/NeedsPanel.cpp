/*
 * Draws rows of held against needed and lets the player buy single pieces for Cash. show() keeps a
 * copy of the needs, from which buy() later learns what a row sells, and hides the rows beyond
 * them. buy() itself does not redraw the figures; that takes another show().
 * showLevelAndGoldNeeds() does the same kind of check for a page's level and gold, without a
 * panel.
 */
#include "root/widgets/NeedsPanel.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

namespace game {
namespace {

bool showCheck(platform::Element& check, bool met) {
    check.gotoAndStop(met ? 2 : 1);
    return met;
}

std::string fraction(int held, int needed) {
    return std::to_string(held) + "/" + std::to_string(needed);
}

} // namespace

NeedsPanel::NeedsPanel(GameRoot& root, platform::Element& page, Setup setup)
    : root_(root), page_(page), setup_(std::move(setup)) {
    for (int row = 1; row <= setup_.rows; ++row) {
        part("btn_mbuy", row).onPress([this, row] { buy(row); });
    }
}

platform::Element& NeedsPanel::part(std::string_view stem, int row) const {
    // The stem "mc_check" with an idStem of "A" asks the page for "mc_checkA" and the row's
    // number.
    return page_.at(std::string(stem).append(setup_.idStem), row);
}

bool NeedsPanel::show(const Needs& needs) {
    needs_ = needs;
    bool allMet = true;
    for (int row = 1; row <= setup_.rows; ++row) {
        const bool used = row <= needs.size();
        for (const auto* stem : {"mc_subpopup", "mc_needmaterial", "mc_check", "btn_mbuy"}) {
            part(stem, row).setVisible(used);
        }
        part("txt_needmaterial", row).setText("");
        // used is tested first, so needs is not read past its end, and a row that falls short does
        // not stop the later ones from being drawn.
        if (used && !showRow(row, needs[row])) {
            allMet = false;
        }
    }
    return allMet;
}

bool NeedsPanel::showRow(int row, const Need& need) {
    const int held = root_.wallet.spare(need.piece);
    part("mc_needmaterial", row).gotoAndStop(need.piece.label());
    part("txt_needmaterial", row).setText(fraction(held, need.count));

    platform::Element& check = part("mc_check", row);
    const bool met = showCheck(check, held >= need.count);
    check.at("txt_num").setNumber(tables::cashPrice(need.piece));
    part("btn_mbuy", row).setVisible(!met);
    return met;
}

void NeedsPanel::buy(int row) {
    // After hide() the copy is empty, so a press on a leftover row ends here.
    if (row > needs_.size()) {
        return;
    }
    const Piece piece = needs_[row].piece;
    if (setup_.noRoom && !root_.record.hasRoomFor(piece)) {
        setup_.noRoom(piece);
        return;
    }
    platform::Element& plus = part("mc_check", row).at("mc_plus");
    // While the plus of an earlier purchase is still moving, another press buys nothing.
    if (!isResting(plus)) {
        return;
    }
    if (!root_.wallet.canAfford({.cash = tables::cashPrice(piece)})) {
        if (setup_.shortageSound) {
            root_.sound.gameEffectSound(*setup_.shortageSound);
        }
        root_.popups.raiseCashShortage(setup_.origin);
        return;
    }

    root_.sound.gameEffectSound(Effect::BuyPiece);
    part("btn_mbuy", row).setVisible(false);
    playEffect(plus);
    playEffect(page_.at(setup_.effectStem, row));
    root_.holdings.buyPiece(piece);
}

bool showLevelAndGoldNeeds(const GameRoot& root, platform::Element& page, int level, Amount gold) {
    page.at("txt_needlevel").setText(fraction(root.record.quorvelGameLevelNum, level));
    page.at("txt_needgold1").setNumber(root.wallet.spareGold());
    page.at("txt_needgold2").setText("/" + std::to_string(gold));
    const bool levelMet = showCheck(page.at("mc_checklevel"), root.record.quorvelGameLevelNum >= level);
    // showCheck() stands left of the &&, so the gold mark is drawn even when the level is too low.
    return showCheck(page.at("mc_checkgold"), root.wallet.canAfford({.gold = gold})) && levelMet;
}

} // namespace game
