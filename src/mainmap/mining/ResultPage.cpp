/*
 * Credits a finished run to the player and fills the result page with it. mineResultSet settles
 * everything at once: the sounds, the page's ordinary or perfect look, one Cash for a perfect run,
 * the minerals, the achievements, the counts and the hints. The page keeps no copy of the run, so
 * later presses go by the state that mineResultSet left on btn_getcash. Calling it twice for one
 * run would credit that run twice.
 */
#include "mainmap/mining/ResultPage.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

#include <algorithm>

namespace game {
namespace {

constexpr Text mineralVaultFull{"금고가 가득찼습니다! 금고를 업그레이드 하거나 광물을 소비하세요~",
                                "The safe is full! Upgrade your vault or consume minerals~"};

enum ResultState { Ordinary = 1, Perfect };

/// Draws a count on two digit places, of which a single digit takes the one given.
void showCount(platform::Element& places, int count, int singlePlace) {
    // A count must be below 100, as the first and the last digit are what gets drawn. With
    // singlePlace 2, a count of 7 hides place 1 and shows 7 on place 2, while 12 shows 1 and 2.
    const std::string digits = std::to_string(count);
    for (int place = 1; place <= 2; ++place) {
        places.at("mc_num", place).setVisible(digits.size() > 1 || place == singlePlace);
        showDigit(places.at("mc_num", place), place == 1 ? digits.front() : digits.back());
    }
}

} // namespace

ResultPage::ResultPage(GameRoot& root, platform::Element& popup) : root_(root), page_(popup) {
    page_.at("btn_getcash").onPress([this] { btnGetcash(); });
}

void ResultPage::mineResultSet(const MiningRun& run) {
    root_.sound.gameBgSoundStop();
    root_.sound.gameEffectSound(run.perfect() ? Effect::RunPerfect : Effect::RunOver);
    page_.at("mc_resulttext").gotoAndStop(run.perfect() ? Perfect : Ordinary);
    page_.at("btn_getcash").gotoAndStop(run.perfect() ? Perfect : Ordinary);
    if (run.perfect()) {
        root_.wallet.gameCashPlusProc(1);
        playEffect(page_.at("btn_getcash.mc_casheffect.mc_cashview"));
        root_.achievements.achievementNumPlus(Achievement::PerfectRuns, 1);
    }
    creditMinerals(run);
    countAchievements(run.tally());
    showCounts(run);
    showHints();
}

void ResultPage::creditMinerals(const MiningRun& run) {
    const int mined = run.tally().gemCheckNum * (run.setup().doubleMinerals ? 2 : 1);
    // What finds no room is not credited: 8 minerals doubled make 16, and with room for 10 the
    // player keeps 10 and reads the message.
    const int kept = std::min(mined, root_.record.gemRoom());
    if (kept < mined) {
        page_.at("txt_message").setText(root_.say(mineralVaultFull));
    }
    // A run that mined nothing still reports its 0, whereas one whose minerals found no room makes
    // no call.
    if (kept > 0 || mined == 0) {
        root_.holdings.gameGemPlusProc(run.setup().area, kept);
    }
}

void ResultPage::countAchievements(const MiningRun::Tally& tally) {
    root_.achievements.achievementNumPlus(Achievement::MiningRuns, 1);
    root_.achievements.achievementNumPlus(Achievement::ObstaclesCaught, tally.obstacleGetNum);
    root_.achievements.achievementNumPlus(Achievement::BonusBoxes, tally.boxGetNum ? 1 : 0);
}

void ResultPage::showCounts(const MiningRun& run) {
    const int caught = run.tally().gemCheckNum;
    page_.at("mc_gem").gotoAndStop(run.setup().area);
    showCount(page_.at("mc_target"), run.field().gemNum, 1);
    showCount(page_.at("mc_current"), caught, 2);
    page_.at("mc_share.mc_bar").setScaleX(static_cast<float>(caught) / static_cast<float>(run.field().gemNum));

    platform::Element& doubled = page_.at("mc_item2effect");
    doubled.setVisible(run.setup().doubleMinerals);
    if (doubled.visible()) {
        playEffect(doubled.at("mc_itemeffect"));
        doubled.at("mc_gem").gotoAndStop(run.setup().area);
        showCount(doubled.at("mc_num"), caught, 2);
    }
}

void ResultPage::showHints() {
    bool canCraft = false;
    bool canMine = false;
    // In the tutorial the loop body never runs, so both hints end up off.
    for (int kind = 1; kind <= root_.record.highestUnlockedKind() && !root_.flags.isTutorialModeNum; ++kind) {
        canCraft |= root_.countdowns.craft(kind).idle() &&
                    root_.record.quorvelGameGemHoldInfo[kind] >= tables::kinds[kind].mineralsPerCraft;
        canMine |= root_.countdowns.mineCooldown(kind).finished();
    }
    setEffect(page_.at("btn_craftgo.mc_effect"), canCraft);
    setEffect(page_.at("btn_minego.mc_effect"), canMine);
}

void ResultPage::btnGetcash() {
    // A press while the effect still plays is ignored.
    if (page_.at("btn_getcash").state() == Perfect && isResting(page_.at("btn_getcash.mc_casheffect"))) {
        root_.sound.gameEffectSound(Effect::TakeCash);
        playCashEffect();
    }
}

void ResultPage::playCashEffect() {
    playEffect(page_.at("btn_getcash.mc_casheffect"));
}

} // namespace game
