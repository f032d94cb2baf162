/*
 * Draws the state of a run onto the screen around it, reading the run and changing nothing in it.
 * begin lays out the strip for the run's mineral count; each draw then takes lasting states from
 * the run and starts one-off effects from the cues. begin has to come first, since gemGetView
 * shows a caught mineral at the position that begin gave its place.
 */
#include "mainmap/mining/RunGauges.h"

#include "root/widgets/Pieces.h"

#include <cmath>

namespace game {
namespace {

constexpr int fuseSeconds = 10;
/// The run's minerals share this width.
constexpr float stripWidth = 308;

enum HintState { Ready = 1, Busy };

} // namespace

RunGauges::RunGauges(platform::Element& screen)
    : screen_(screen), clock_(screen.at("mc_minegametimerclip")), strip_(screen.at("mc_gemviewclip")),
      hint_(screen.at("btn_down")) {
    for (int item = 1; item <= indicators_.size(); ++item) {
        indicators_[item] = &screen.at("mc_miniitemview", item);
    }
}

void RunGauges::begin(const MiningRun& run) {
    clock_.setVisible(run.setup().timed);
    strip_.setVisible(true);
    const int count = run.field().gemNum;
    for (int place = 1; place <= slotCount; ++place) {
        platform::Element& empty = strip_.at("mc_bg", place);
        empty.setVisible(place <= count);
        empty.gotoAndStop(run.setup().area);
        // Centres the places in equal shares of the strip around x = 0: with 7 minerals a share is
        // 44 wide, so place 1 lies at -132, place 4 at 0 and place 7 at 132.
        empty.setX(std::round(stripWidth * ((static_cast<float>(place) - 0.5F) / static_cast<float>(count) - 0.5F)));
        strip_.at("mc_gem", place).setVisible(false);
        strip_.at("mc_gem", place).setX(empty.x());
    }
    playEffect(hint_.at("mc_effect"));
}

void RunGauges::hideProgress() {
    clock_.setVisible(false);
    strip_.setVisible(false);
}

void RunGauges::showItemCounts(const PlayerRecord& record) {
    for (int item = 1; item <= indicators_.size(); ++item) {
        screen_.at("txt_itemnum", item).setNumber(record.held(MineItem{item}));
    }
}

void RunGauges::draw(const MiningRun& run, Cues cues) {
    drawClock(run, cues);
    drawItems(run, cues);
    if (cues.has(Cue::MineralCounted)) {
        gemGetView(run);
    }
    // The first dive ends the hint's effect, and begin starts it again for the next run.
    if (cues.has(Cue::Dived) || !run.running()) {
        stopEffect(hint_.at("mc_effect"));
    }
    const Hook::Move move = run.hook().isCharMove;
    hint_.gotoAndStop(run.running() && (move == Hook::Move::Rising || move == Hook::Move::Held) ? Busy : Ready);
}

void RunGauges::drawClock(const MiningRun& run, Cues cues) {
    const int seconds = run.gameTimeNum();
    clock_.gotoAndStop(run.clockState());
    // The fuse burns from second 10 to second 1 and goes out at 0 or when the run stops.
    setEffect(clock_.at("mc_bomb"), run.running() && seconds > 0 && seconds <= fuseSeconds);
    if (seconds > 0) {
        clock_.at("txt_time").setNumber(seconds);
    } else if (cues.has(Cue::TimeUp)) {
        clock_.at("txt_time").setText("");
    }
}

void RunGauges::drawItems(const MiningRun& run, Cues cues) {
    setEffect(indicator(MineItem::Dynamite), run.dynamiteOffered());
    screen_.at("btn_blank_item1").setVisible(run.dynamiteOffered());

    // A flash starts on its cue, and only for an item in use; once the run is over the effects are
    // stopped instead.
    const auto flash = [&](MineItem item, bool inUse, Cue cue) {
        if (!run.running()) {
            stopEffect(indicator(item));
        } else if (inUse && cues.has(cue)) {
            playEffect(indicator(item));
        }
    };
    flash(MineItem::SpeedUp, run.setup().speedUp, Cue::Dived);
    flash(MineItem::IncreaseTime, run.setup().increaseTime, Cue::SecondPassed);
    flash(MineItem::DoubleMinerals, run.setup().doubleMinerals, Cue::MineralHooked);
}

void RunGauges::gemGetView(const MiningRun& run) {
    // The tally doubles as the place number, so the third mineral counted fills place 3.
    platform::Element& mineral = strip_.at("mc_gem", run.tally().gemCheckNum);
    mineral.setVisible(true);
    mineral.gotoAndStop(run.setup().area);
    platform::Element& flash = strip_.at("mc_flash");
    flash.setPosition(mineral.position());
    playEffect(flash);
}

} // namespace game
