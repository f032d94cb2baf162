/*
 * Fills and runs a popup with the player's level, experience and a drag list of 15 achievements.
 * Opening plays an effect, and when that has popped in, levelInitSet() shows the clip, fills it
 * from the player record and arms the drag list. A tap on a row's glow claims its reward, and
 * saved() later refreshes the balance and, once a reward is paid, the rows. The visibility of a
 * row's glow doubles as state: styleInfoSet() sets it, claim() clears it and jumpToClaimable()
 * reads it.
 */
#include "economy/LevelOverlay.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace game {
namespace {

// Passed to gotoAndStop() and compared with state(), so the numbers must match the clip's own
// states.
enum State { Hidden = 1, Shown };

constexpr platform::Rect listLimits{426, -337, 0, 474};
constexpr float tapDistance = 4;

/// Where the cursor puts the list to show these rows.
struct Jump {
    int firstRow;
    int lastRow;
    float y;
};
// Searched in this order, both row bounds included: a claimable row 7 moves the list to -83, while
// row 12 alone moves it to -306.
constexpr std::array jumps{Jump{6, 9, -83}, Jump{10, 15, -306}};

constexpr Text reward{"보상", "Reward"};

/// A bar and its figure: how far along, or "MAX" when there is no goal left.
void showProgress(platform::Element& bar, platform::Element& figure, Amount reached, std::optional<int> goal) {
    // The figure shows the raw count and the bar is clamped, so 60 of 50 reads "60/50" beside a
    // full bar.
    figure.setText(goal ? std::to_string(reached) + "/" + std::to_string(*goal) : "MAX");
    bar.setScaleX(goal ? std::clamp(static_cast<float>(reached) / static_cast<float>(*goal), 0.F, 1.F) : 1.F);
}

} // namespace

LevelOverlay::LevelOverlay(GameRoot& owner)
    : Screen(owner, "level-overlay"), opening_(at("mc_levelpopupeffect")), list_(at("mc_styleclip")),
      cursor_(at("mc_achivecursor")), drag_(list_, listLimits, tapDistance) {
    // The content is filled when the opening effect reports back, not in open().
    onPoppedIn(opening_, [this] { levelInitSet(); });
    setClose(at("btn_x12"));
    at("btn_x12").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
    cursor_.onPress([this] { jumpToClaimable(); });
    for (int row = 1; row <= tables::achievementMaxNum; ++row) {
        drag_.onTap(list_.at("mc_effectclip", row), [this, row] { claim(row); });
    }
}

void LevelOverlay::open() {
    playEffect(opening_);
}

void LevelOverlay::close() {
    drag_.disarm();
    stopEffect(opening_);
    clip().gotoAndStop(Hidden);
}

void LevelOverlay::back() {
    root.screens.menuMCClose2();
}

void LevelOverlay::saved(const Saved& save) {
    // Before the popup is shown there is nothing to refresh, since levelInitSet() reads the record
    // afresh.
    if (clip().state() != Shown) {
        return;
    }
    at("txt_balance").setNumber(root.record.quorvelGameGoldNum);
    if (save.rewardPaid) {
        playEffect(at("mc_coins"));
        styleInfoSet();
    }
}

void LevelOverlay::levelInitSet() {
    stopEffect(opening_);
    clip().gotoAndStop(Shown);
    levelExpStyleSet();
    styleInfoSet();
    // Armed after the rows are filled; close() disarms it again.
    drag_.arm();
    root.tutorial.openIfDue(Chapter::Level);
}

void LevelOverlay::levelExpStyleSet() const {
    const PlayerRecord& record = root.record;
    const int level = record.quorvelGameLevelNum;
    at("txt_uid").setNumber(record.quorvelGameUserNum);
    at("txt_nick").setText(record.quorvelGameNickName);
    at("txt_balance").setNumber(record.quorvelGameGoldNum);
    at("txt_titlename").setText(root.say(tables::levels[level].title));
    at("mc_level").gotoAndStop(level);
    at("mc_style").gotoAndStop(level);
    dress(at("mc_char"), record.cap(), record.glasses());
    // The record keeps cumulative experience, so the level's start is taken off: 100 at level 2
    // gives 100 - 50 = 50 of 200, a quarter of the bar. Level 20 has no next row to measure
    // against and shows "MAX".
    showProgress(at("mc_expbar.mc_bar"), at("mc_expbar.txt_num"), record.quorvelGameExpNum - tables::levels[level].exp,
                 level < tables::currentLevelMaxNum ? std::optional(tables::gameNeedExp(level)) : std::nullopt);
}

void LevelOverlay::styleInfoSet() const {
    bool anyClaimable = false;
    for (int row = 1; row <= tables::achievementMaxNum; ++row) {
        // Kept out of the condition below, whose || stops asking after the first claimable row;
        // each row must still be drawn.
        showAchievement(row);
        anyClaimable = anyClaimable || root.achievements.claimable(Achievement{row});
    }
    cursor_.setVisible(anyClaimable);
    playEffect(cursor_);
}

void LevelOverlay::showAchievement(int row) const {
    const Achievement achievement{row};
    const int tier = root.achievements.tier(achievement);
    // Tier 6 lies past the five rewards and goals, so both lookups below depend on this check.
    const bool allClaimed = tier > tables::achievementLevelMaxNum;
    list_.at("txt_exp", row).setText(root.say(tables::achievements[row].name));
    list_.at("txt_reward", row).setText(root.say(reward));
    list_.at("txt_gold", row).setText(allClaimed ? "-" : std::to_string(tables::achievementRewardGold[tier]));
    list_.at("mc_stars", row).gotoAndStop(tier);
    showProgress(list_.at("mc_progress", row).at("mc_bar"), list_.at("txt_num", row),
                 root.achievements.progress(achievement),
                 allClaimed ? std::nullopt : std::optional(tables::achievements[row].goals[tier]));

    platform::Element& glow = list_.at("mc_effectclip", row);
    glow.setVisible(root.achievements.claimable(achievement));
    if (glow.visible()) {
        glow.gotoAndStop(tier);
        playEffect(glow.at("mc_effect"));
    }
}

void LevelOverlay::claim(int row) const {
    platform::Element& glow = list_.at("mc_effectclip", row);
    stopEffect(glow.at("mc_effect"));
    // Hidden before the claim is made, so jumpToClaimable() passes over this row at once. The next
    // styleInfoSet() decides afresh whether it glows.
    glow.setVisible(false);
    if (root.achievements.achievementGetGoldProc(Achievement{row})) {
        root.sound.gameEffectSound(Effect::AchievementClaim);
        playEffect(list_.at("mc_claimeffect", row));
    }
}

void LevelOverlay::jumpToClaimable() const {
    for (const Jump& jump : jumps) {
        for (int row = jump.firstRow; row <= jump.lastRow; ++row) {
            if (list_.at("mc_effectclip", row).visible()) {
                // The first match ends the search. The cursor returns with the next styleInfoSet()
                // if something is still claimable.
                cursor_.setVisible(false);
                list_.setY(jump.y);
                return;
            }
        }
    }
}

} // namespace game
