/*
 * Draws the level that the record already holds, so the record must be raised before the popup
 * shows. `enter` fills in the title, the rewards and the character, and `showOpenedUp` lays out
 * one or two things that the level opens. Nothing is paid here.
 */
#include "root/popups/LevelUpPopup.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

#include <string>
#include <vector>

namespace game {
namespace {

constexpr Text mineArea{"광산 ", "Mine area "};
constexpr Text vaultLevel{"금고 Lv.", "Vault Lv."};
constexpr Text newTitle{"새 칭호", "New title"};

constexpr float openingPitch = 136;

/// Something that a level opens up.
struct Opening {
    // A state number for `mc_picture`: the area, the vault level or the player's level, depending
    // on the element.
    std::string_view element;
    int picture;
    std::string name;
};

/// Each row of these tables opens the area or the vault level after its own number; 0 when none asks for the level.
template <typename Table>
int openedAt(int level, const Table& table) {
    for (int row = 1; row <= table.size(); ++row) {
        // If row 3 asks for this level, the answer is 4. The first matching row wins, so a second
        // row with the same level would not be reported.
        if (table[row].playerLevel == level) {
            return row + 1;
        }
    }
    return 0;
}

std::vector<Opening> openingsAt(const GameRoot& root, int level) {
    std::vector<Opening> openings;
    if (const int area = openedAt(level, tables::areaUnlocks)) {
        openings.push_back({"mc_area", area, std::string(root.say(mineArea)) + std::to_string(area)});
    }
    if (const int vault = openedAt(level, tables::vaultUpgrades)) {
        openings.push_back({"mc_vault", vault, std::string(root.say(vaultLevel)) + std::to_string(vault)});
    }
    // The title only fills a free place, so there are never more than two openings and never none.
    if (openings.size() < 2) {
        openings.push_back({"mc_title", level, std::string(root.say(newTitle))});
    }
    return openings;
}

} // namespace

LevelUpPopup::LevelUpPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::LevelUp) {
    view.at("btn_yes7").onPress(dismissing());
}

void LevelUpPopup::enter() {
    const int level = root.record.quorvelGameLevelNum;
    root.sound.gameEffectSound(Effect::LevelUp);
    view.at("mc_level7").gotoAndStop(level);
    view.at("mc_style7").gotoAndStop(level);
    view.at("txt_titlename7").setText(root.say(tables::levels[level].title));
    view.at("txt_gold7").setNumber(tables::levels[level].rewardGold);
    view.at("txt_cash7").setNumber(tables::levels[level].rewardCash);
    dress(view.at("mc_char7"), root.record.cap(), root.record.glasses());
    showOpenedUp(level);
}

void LevelUpPopup::showOpenedUp(int level) const {
    platform::Element& possible = view.at("mc_possible");
    // The states count from level 2, so level 2 stops at state 1.
    possible.gotoAndStop(level - 1);
    const std::vector<Opening> openings = openingsAt(root, level);
    // Centres the row around 0: two openings stand at -68 and 68, and a single one at 0.
    float x = -openingPitch * static_cast<float>(openings.size() - 1) / 2;
    for (const Opening& opening : openings) {
        platform::Element& element = possible.at(opening.element);
        element.setVisible(true);
        element.setX(x);
        element.at("mc_picture").gotoAndStop(opening.picture);
        element.at("txt_name").setText(opening.name);
        x += openingPitch;
    }
}

} // namespace game
