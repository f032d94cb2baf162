/*
 * Plays a mining run by feeding it touches, frames and seconds and acting on the cues it gives
 * back. Each of these events goes through feeding, which calls one method of the run and then
 * present. present hands the same set of cues to the views and the sounds, then books used
 * dynamite and prizes, and at last opens the result page. Opening the screen shows only the ready
 * page; gameInitSet builds the run and starts both timers.
 */
#include "mainmap/MiningScreen.h"

#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"

#include <array>

namespace game {
namespace {

constexpr Text materialVaultFull{"재료 금고가 가득찼습니다! 금고를 업그레이드 하거나 보석을 판매하세요~",
                                 "The material safe is full! Upgrade your vault or sell jewelry~"};

struct CueSound {
    Cue cue;
    Effect effect;
};

// Cues of the same event sound in the order of this table, and a cue without a row, such as Ended,
// makes no sound here.
constexpr auto cueSounds = std::to_array<CueSound>({
    {Cue::Dived, Effect::HookDown},
    {Cue::Released, Effect::HookUp},
    {Cue::MineralHooked, Effect::CatchMineral},
    {Cue::ShellHooked, Effect::CatchMineral2},
    {Cue::BlockHooked, Effect::HitObstacle},
    {Cue::CreatureHooked, Effect::HitObstacle2},
    {Cue::BombHit, Effect::HitObstacle3},
    {Cue::DynamiteUsed, Effect::HitObstacle3},
    {Cue::BoxHooked, Effect::BonusBox},
    {Cue::MineralLanded, Effect::LandMineral},
    {Cue::ObstacleLanded, Effect::LandObstacle},
    {Cue::BoxOpened, Effect::LandBonusBox},
    {Cue::Jumped, Effect::Teleport},
    {Cue::TimeUp, Effect::Bomb},
});

} // namespace

MiningScreen::MiningScreen(GameRoot& owner)
    : Screen(owner, "mining-screen"), field_(clip(), root.device.random), cart_(clip()), gauges_(clip()),
      popup_(root, at("mc_minereadyclip"), at("mc_char"), run_), message_(at("mc_textmessage")),
      frames_(root.device.stage.scheduler(), feeding(&MiningRun::step)),
      gameTimeTimer_(root.device.stage.scheduler(), std::chrono::seconds(1), feeding(&MiningRun::secondPassed)) {
    at("btn_touch").onPress(feeding(&MiningRun::btnDown));
    at("btn_touch").onRelease(feeding(&MiningRun::btnUP));
    at("btn_blank_item1").onPress(feeding(&MiningRun::useDynamite));
    addPopupClose(at("mc_minereadyclip.btn_x"));
    setClose(at("btn_x3"));
    at("btn_x3").onPress([this] { btnX3(); });
}

// No timer starts here, so the run stands still behind the ready page until gameInitSet.
void MiningScreen::open() {
    at("mc_backdrop").gotoAndStop(root.flags.miningNum);
    dress(at("mc_char"), root.record.cap(), root.record.glasses());
    gauges_.hideProgress();
    gauges_.showItemCounts(root.record);
    popup_.open(RunPopup::State::Ready);
}

void MiningScreen::close() {
    // The timers stop first so that no further event reaches the run. present may still show a
    // message or open the result page, which is why both are closed after it.
    frames_.stop();
    gameTimeTimer_.stop();
    run_.quit();
    present();
    message_.hide();
    popup_.close();
}

bool MiningScreen::popupShows() const {
    return popup_.state() != RunPopup::State::Closed;
}

void MiningScreen::back() {
    // During a run the back key only opens a popup; the run itself goes on.
    if (popup_.state() == RunPopup::State::Closed) {
        root.popups.messageMCOpen(PopupKind::GameOut);
    } else {
        popup_.back();
    }
}

void MiningScreen::btnX3() {
    if (!root.flags.isTutorialModeNum) {
        root.sound.gameEffectSound(Effect::Close);
        back();
    }
}

void MiningScreen::saved(const Saved& save) {
    if (save.request == protocol::Request::ItemSave) {
        gauges_.showItemCounts(root.record);
        run_.withdrawDynamiteOffer();
        present();
    }
}

void MiningScreen::gameInitSet() {
    const PlayerRecord& record = root.record;
    // The new run is built in full before it replaces the old one, so cartX can still read where
    // the old hook stood. The items come from the record as well, so the setup must be made before
    // mineItemMineMinusProc is called.
    run_ = MiningRun({.area = root.flags.miningNum,
                      .seed = root.device.random.next(),
                      .cartX = run_.hook().x,
                      .timed = !root.flags.isTutorialModeNum,
                      .dynamite = record.held(MineItem::Dynamite),
                      .speedUp = record.held(MineItem::SpeedUp) > 0,
                      .increaseTime = record.held(MineItem::IncreaseTime) > 0,
                      .doubleMinerals = record.held(MineItem::DoubleMinerals) > 0});
    gauges_.showItemCounts(record);
    root.holdings.mineItemMineMinusProc();

    field_.begin(run_);
    gauges_.begin(run_);
    present();
    frames_.start();
    gameTimeTimer_.start();
}

void MiningScreen::quitRun() {
    root.countdowns.mineProgressUse(root.flags.miningNum);
    root.screens.menuProc(ScreenId::MineAreas);
}

// The handler keeps `this` and the method, not a run, so handlers wired in the constructor also
// serve each run that gameInitSet assigns later.
std::function<void()> MiningScreen::feeding(void (MiningRun::*event)()) {
    return [this, event] {
        (run_.*event)();
        present();
    };
}

void MiningScreen::present() {
    // The cues are taken once, and everything below works from this one set.
    const Cues cues = run_.takeCues();
    field_.draw(run_, cues);
    cart_.draw(run_, cues);
    gauges_.draw(run_, cues);
    playSounds(cues);

    // Dynamite and prizes are booked before the end is handled, so a box opened by the event that
    // ends the run is still credited before the result page opens.
    if (cues.has(Cue::DynamiteUsed)) {
        root.holdings.mineItemMinusProc(MineItem::Dynamite, 1);
    }
    if (cues.has(Cue::BoxOpened)) {
        creditPrize(run_.prize());
    }
    if (cues.has(Cue::Ended)) {
        showResult();
    }
}

void MiningScreen::playSounds(Cues cues) const {
    for (const auto& [cue, effect] : cueSounds) {
        if (cues.has(cue)) {
            root.sound.gameEffectSound(effect);
        }
    }
    const MiningRun::Setup& items = run_.setup();
    // This sound comes on top of the one from the table, and is played once even if both
    // conditions hold.
    if ((items.speedUp && cues.has(Cue::Dived)) || (items.doubleMinerals && cues.has(Cue::MineralHooked))) {
        root.sound.gameEffectSound(Effect::CatchMineral3);
    }
}

void MiningScreen::creditPrize(const Prize& prize) {
    // A prize without a piece is gold, which needs no room. A piece that finds no room is not
    // credited, and the message depends on which kind of vault is full.
    if (!prize.piece) {
        root.wallet.gameGoldPlusProc(prize.bonusGetNum);
    } else if (!root.record.hasRoomFor(*prize.piece)) {
        message_.show(root.say(prize.piece->isJewel() ? texts::jewelVaultFull : materialVaultFull));
    } else if (prize.piece->isJewel()) {
        root.holdings.gameJewelPlusProc(prize.piece->number, prize.bonusGetNum);
    } else {
        root.holdings.gameMaterialPlusProc(prize.piece->number, prize.bonusGetNum);
    }
}

void MiningScreen::showResult() {
    // Only the clock of seconds stops. frames_ runs on until close, so the run is still stepped
    // and drawn behind the result page.
    gameTimeTimer_.stop();
    // As over the ready page; the clock would otherwise peek out past the result page's corner.
    gauges_.hideProgress();
    // A popup that the back key opened during the run would otherwise remain over the result.
    root.popups.messageMCClose();
    popup_.open(RunPopup::State::Result);
    if (root.flags.isTutorialModeNum) {
        root.tutorial.miningRunEnded();
    }
}

} // namespace game
