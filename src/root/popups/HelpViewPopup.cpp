/*
 * Fills the lists of thieves and helpers from `root.news`, and takes the Gold for the thefts while
 * it draws them. Because charging is part of drawing, another `enter` with the same list charges
 * again. The thieves' list can be dragged from `enter` until `leave`.
 */
#include "root/popups/HelpViewPopup.h"

#include "root/GameRoot.h"

namespace game {
namespace {

constexpr int thiefRows = 10;
constexpr int thiefRowsInView = 5;
constexpr int helperRows = 5;
constexpr Amount goldPerTheft = 10;
constexpr platform::Rect thiefListLimits{129, -70, 0, 220};

constexpr Text goldDeducted{"보석을 스틸당해서 골드가 차감됩니다!", "The Jewel is stealed and the gold is deducted!"};

/// Shows the player of that number in the row, or hides the row when there is none.
bool showRow(platform::Element& row, const std::vector<Player>& players, int number) {
    // Rows count from 1 and the vector from 0: with three players, row 3 shows `players[2]` and
    // row 4 is hidden.
    row.setVisible(number <= std::ssize(players));
    if (row.visible()) {
        const Player& player = players[static_cast<std::size_t>(number - 1)];
        row.at("txt_uid").setNumber(player.uid);
        row.at("txt_nick").setText(player.nick);
    }
    return row.visible();
}

} // namespace

// `thiefList_` must stay declared before `thiefDrag_` in the class, since members are built in
// that order and the drag takes the list.
HelpViewPopup::HelpViewPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::HelpView), thiefList_(view.at("mc_userlistclip11")),
      thiefDrag_(thiefList_, thiefListLimits) {
    view.at("btn_yes11").onPress(dismissing());
}

void HelpViewPopup::enter() {
    showThieves();
    showHelpers();
    thiefDrag_.arm();
}

void HelpViewPopup::showThieves() {
    const std::vector<Player>& thieves = root.news.stealJewelArray;
    for (int row = 1; row <= thiefRows; ++row) {
        // `showRow` stands first so that it runs for every row, even when the Gold has run out.
        // The wallet is asked anew for each thief shown, after the charges of the rows above, and
        // a thief who cannot be charged for still appears, without the Gold mark.
        const bool charged = showRow(thiefList_.at("mc_userlistclip", row), thieves, row) &&
                             root.wallet.canAfford({.gold = goldPerTheft});
        thiefList_.at("mc_goldclip", row).setVisible(charged);
        if (charged) {
            root.wallet.gameGoldMinusProc(goldPerTheft);
        }
    }
    view.at("txt_message11").setText(thieves.empty() ? "" : root.say(goldDeducted));
    view.at("mc_nothief11").setVisible(thieves.empty());
    view.at("mc_morethieves11").setVisible(std::ssize(thieves) > thiefRowsInView);
}

void HelpViewPopup::showHelpers() {
    const std::vector<Player>& helpers = root.news.missionHelpArray;
    for (int row = 1; row <= helperRows; ++row) {
        showRow(view.at("mc_helpuserlistclip11_", row), helpers, row);
    }
    view.at("mc_thanks11").setVisible(!helpers.empty());
    view.at("mc_nohelper11").setVisible(helpers.empty());
}

} // namespace game
