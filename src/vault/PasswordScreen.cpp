#include "vault/PasswordScreen.h"

#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"
#include "server/StealRequests.h"
#include "vault/PasswordDisplay.h"
#include "vault/Steal.h"

namespace game {
namespace {

constexpr int attemptView = 2;
constexpr int attemptSeconds = 20;
constexpr int warningSeconds = 7;
constexpr float dialDegreesPerKey = 40;

} // namespace

PasswordScreen::PasswordScreen(GameRoot& owner)
    : Screen(owner, "password-screen"),
      // The end of a wrong guess's effect empties the entry, so the keys wait for it.
      keypad_(
          owner, {clip(), "mc_key", at("mc_newpassword"), at("mc_effect")}, [this] { entryChanged(); },
          [this] { return isMove_ && checkEffect().label() != "no"; }),
      target_(owner, at("mc_opensafepwview"), [this] { return isMove_; }),
      openSafeTimer_(owner.device.stage.scheduler(), std::chrono::seconds(1), [this] { openSafeTimerHandler(); }) {
    at("btn_open").onPress([this] {
        // entryChanged() sets this label when the entry is complete, so presses on a shorter entry
        // do nothing.
        if (at("btn_open").label() == "danger") {
            btnOpen();
        }
    });
    setClose(at("btn_x6"));
    at("btn_x6").onTap([this] {
        if (isMove_) {
            root.sound.gameEffectSound(Effect::RunAway);
            giveUp();
        }
    });
    onEffectEnd(at("btn_open"), [this] { passwordCheckProc(); });
    // The right guess's part of the effect ends one state before "no". Leaving there keeps it from
    // running on into the wrong guess's part, so the effect's real end belongs to a wrong guess.
    checkEffect().onState(checkEffect().stateOf("no") - 1, [this] { passwordOkMoveProc(); });
    onEffectEnd(checkEffect(), [this] { passwordNoMoveProc(); });
    onEffectEnd(at("mc_timeouteffect"), [this] { giveUp(); });
}

void PasswordScreen::open() {
    clip().reset();
    if (root.flags.isTutorialModeNum) {
        tutoInitSet();
        return;
    }
    // A vault that cannot be found costs nothing; the Cash is kept from other spending meanwhile.
    const Promise openNow =
        root.pending.promise({.cash = std::exchange(root.flags.isOpenNowNum, false) ? openNowCash : 0});
    // The callback holds the promise too, so the Cash stays reserved after open() returns and
    // until the answer comes.
    zkQuorvelGameJewelStealUserDataLoad(
        root, root.visit.selectJewelStealUser.uid,
        root.screens.duringThisVisit([this, openNow](const Answer& answer, const StealTargetData& target) {
            if (answer.ok()) {
                // The amount is 0 for an ordinary start, so both kinds of start share this line.
                root.wallet.gameCashMinusProc(openNow->cash);
                openSafeInitSet(target);
            } else {
                returnFromSteal(root);
            }
        }));
}

void PasswordScreen::close() {
    isMove_ = false;
    openSafeTimer_.stop();
    clip().reset();
}

// While a guess awaits its answer isMove_ is false, and the attempt cannot be abandoned.
void PasswordScreen::back() {
    if (isMove_) {
        giveUp();
    }
}

// There is no music while the target loads, as the page is not yet in its attempt view.
// openSafeInitSet() therefore starts the track itself.
Track PasswordScreen::track() const {
    return clip().state() == attemptView ? Track::PasswordGame : Track::None;
}

void PasswordScreen::saved(const Saved& save) {
    if (save.request == protocol::Request::ItemSave) {
        itemNumSet();
    }
}

// Shared by real and tutorial attempts. It shows the full clock without starting it, so in the
// tutorial the clock stands at 20.
void PasswordScreen::showAttempt(const std::string& password) {
    const int length = static_cast<int>(password.size());
    clip().gotoAndStop(attemptView);
    at("txt_nick").setText(root.visit.selectJewelStealUser.nick);
    fitDisplay(clip(), "mc_newpassword", length);
    keypad_.begin(length);
    target_.userVaultInfoSet(password);
    itemNumSet();
    openSafeTimerCountNum_ = attemptSeconds;
    showClock();
}

void PasswordScreen::openSafeInitSet(const StealTargetData& target) {
    root.visit.stealTarget = target;
    showAttempt(target.vaultPn);
    target_.showMarkers();
    // Touches and the clock start together, after the page is laid out, so loading takes none of
    // the player's time.
    isMove_ = true;
    openSafeTimer_.start();
    root.sound.gameBgSoundPlay(Track::PasswordGame);
}

void PasswordScreen::tutoInitSet() {
    root.visit.selectJewelStealUser = {.uid = 1, .nick = "TUTORIAL", .level = 1};
    std::string password = root.settings.tutorialPassword;
    // A shorter setting is filled up with trailing zeros and a longer one is cut, so the length is
    // fixed whatever the setting holds.
    password.resize(TargetPassword::shortest, '0');
    showAttempt(password);
}

void PasswordScreen::itemNumSet() {
    for (int item = 1; item <= tables::gameVaultItemMaxNum; ++item) {
        at("txt_itemnum", item).setNumber(root.record.quorvelGameVaultItemHoldInfo[item]);
    }
}

void PasswordScreen::entryChanged() {
    // Three digits turn the wheel to 120 degrees, and an emptied entry turns it back to 0.
    at("mc_door.mc_wheel").setRotation(dialDegreesPerKey * static_cast<float>(keypad_.pText().size()));
    if (keypad_.complete()) {
        at("btn_open").gotoAndPlay("danger");
    } else {
        stopEffect(at("btn_open"));
    }
}

void PasswordScreen::showClock() {
    at("mc_watch.txt_time").setNumber(openSafeTimerCountNum_);
    // The bar is a share of the full time: 5 seconds left give 5 / 20 = 0.25.
    at("mc_timer.mc_bar").setScaleX(static_cast<float>(openSafeTimerCountNum_) / attemptSeconds);
}

// Ticks once a second. The alarm plays on every tick from 7 down to 0, while the warning sound and
// the close control's effect start once, at 7.
void PasswordScreen::openSafeTimerHandler() {
    --openSafeTimerCountNum_;
    showClock();
    playEffect(at("mc_watch"));
    if (openSafeTimerCountNum_ <= warningSeconds) {
        playEffect(at("mc_alarm"));
    }
    if (openSafeTimerCountNum_ == warningSeconds) {
        root.sound.gameEffectSound(Effect::LastSeconds);
        playEffect(at("btn_x6"));
    } else if (openSafeTimerCountNum_ == 0) {
        root.sound.gameEffectSound(Effect::TimeOut);
        isMove_ = false;
        // Stopping the timer also makes passwordCheckProc() send nothing more and judged() drop an
        // answer still on its way.
        openSafeTimer_.stop();
        stopEffect(at("btn_open"));
        stopEffect(at("btn_x6"));
        // A guess that has been judged plays to its end, and a right one still counts.
        if (isResting(checkEffect())) {
            showTimeOut();
        }
    }
}

void PasswordScreen::showTimeOut() {
    // The tick handler and the end of a wrong guess can both ask for the time-out. Its end calls
    // giveUp(), so it must not be restarted while it plays.
    if (isResting(at("mc_timeouteffect"))) {
        playEffect(at("mc_timeouteffect"));
    }
}

void PasswordScreen::btnOpen() {
    root.sound.gameEffectSound(Effect::TryPassword);
    // Keys and the close control stay shut from here until judged() opens them again. The request
    // goes out when the button's effect ends.
    isMove_ = false;
    at("btn_open").gotoAndPlay("open");
    at("mc_door").gotoAndPlay("turn");
}

void PasswordScreen::passwordCheckProc() {
    stopEffect(at("btn_open"));
    // The tutorial asks no server and accepts any entry. It has to be tested first because its
    // timer never runs.
    if (root.flags.isTutorialModeNum) {
        passwordOkMoveProc();
    } else if (openSafeTimer_.running()) {
        zkQuorvelGameJewelStealUserPwCheck(
            root, root.visit.selectJewelStealUser.uid, keypad_.pText(),
            root.screens.duringThisVisit([this](const Answer& answer) { judged(answer.ok()); }));
    }
}

/// After the clock has run out an answer changes nothing: the time-out is already on its way.
void PasswordScreen::judged(bool right) {
    if (!openSafeTimer_.running()) {
        return;
    }
    // The keys still wait after a wrong guess, since the keypad also checks that the "no" effect
    // is over.
    isMove_ = true;
    root.sound.gameEffectSound(right ? Effect::RightGuess : Effect::WrongGuess);
    checkEffect().gotoAndPlay(right ? "ok" : "no");
    at("mc_door").gotoAndPlay(right ? "swing" : "rattle");
    if (right) {
        target_.reveal(keypad_.pText());
    }
}

void PasswordScreen::passwordOkMoveProc() {
    // LootMode::leave() clears this flag when the thief goes.
    root.flags.isOpenSafeOKNum = true;
    if (root.flags.isTutorialModeNum) {
        root.tutorial.passwordOpened();
    } else {
        root.achievements.achievementNumPlus(Achievement::StealsSucceeded, 1);
    }
    root.screens.menuProc(ScreenId::Vault);
}

// With time left, the entry is emptied and the wheel and button follow it. If the clock ran out
// during the effect, the tick handler held the time-out back and it starts here.
void PasswordScreen::passwordNoMoveProc() {
    stopEffect(checkEffect());
    if (openSafeTimer_.running()) {
        keypad_.clear();
        entryChanged();
    } else {
        showTimeOut();
    }
}

// Running away, going back and running out of time all end here, so each starts the cooldown and
// counts as a failed steal.
void PasswordScreen::giveUp() {
    root.countdowns.openSafeProgressUse();
    root.achievements.achievementNumPlus(Achievement::StealsFailed, 1);
    returnFromSteal(root);
}

} // namespace game
