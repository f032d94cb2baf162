/*
 * Leads from launch through the title to the main map. gameBootInitSet shows the title, and
 * userIDCheck either opens the intro or loads the record and sets the title going. When goFrame is
 * called, a ticker waits for the next frame, builds the screens and starts play.
 */
#include "root/StartUp.h"

#include "economy/TimeText.h"
#include "mainmap/MainMapScreen.h"
#include "platform/Shell.h"
#include "platform/Stage.h"
#include "root/AccountScreen.h"
#include "root/GameRoot.h"
#include "root/IntroScreen.h"
#include "root/TitleScreen.h"
#include "server/AccountRequests.h"
#include "vault/Steal.h"

namespace game {

StartUp::StartUp(GameRoot& root)
    : root_(root), nextFrame_(root.device.stage.scheduler(), [this] {
          // The ticker would fire on every frame; stopping it first makes this run once.
          nextFrame_.stop();
          gameDataInitSet();
          gameMainStartSet();
      }) {}

StartUp::~StartUp() = default;

void StartUp::gameBootInitSet() {
    root_.device.shell.keepScreenAwake();
    currentTimeNum_ = clockText(root_.device.shell.localTime());
    root_.adverts.start();
    // Created before userIDCheck(), whose answer handler uses titleMC_.
    titleMC_ = std::make_unique<TitleScreen>(root_);
    root_.screens.holder(Holder::Title).attach(titleMC_->clip());
    userIDCheck();
}

void StartUp::userIDCheck() {
    if (root_.store.quorvelGameUserKey.empty()) {
        introMCOpen();
        return;
    }
    // What an earlier launch left unanswered reaches the server before the record is read from it.
    root_.resending.sendLeftovers([this] {
        zkQuorvelGameDataLoad(root_, [this](const Answer& answer) {
            // A Lost answer takes neither branch, so the title stays as it is.
            if (answer.ok()) {
                titleMC_->go();
            } else if (answer.outcome != Answer::Outcome::Lost) {
                titleMC_->loadRefused();
            }
        });
    });
}

void StartUp::goFrame() {
    // Once play has begun, a further call is ignored, so the screens are not built twice.
    if (!inPlay_) {
        nextFrame_.start();
    }
}

void StartUp::introMCOpen() {
    introMC_ = std::make_unique<IntroScreen>(root_);
    root_.screens.holder(Holder::Intro).attach(introMC_->clip());
    introMC_->open();
}

// The two screens close from their own handlers, so they are only detached here and discarded when play begins.
void StartUp::introMCClose() {
    introMC_->clip().detach();
}

void StartUp::accountMCOpen() {
    accountMC_ = std::make_unique<AccountScreen>(root_);
    root_.screens.holder(Holder::Intro).attach(accountMC_->clip());
    accountMC_->open();
}

void StartUp::accountMCClose() {
    accountMC_->clip().detach();
}

void StartUp::gameDataInitSet() {
    introMC_.reset();
    accountMC_.reset();
    root_.news.jewelnum = root_.record.quorvelGameJewelHoldInfo;
    // Uses the clock read at launch, and comes before the screens are built so that they find the
    // countdowns restored.
    root_.countdowns.restore(currentTimeNum_);
    root_.screens.createScreens();
}

void StartUp::gameMainStartSet() {
    // Set before the map opens, so that code reached from its open() already sees play as begun.
    inPlay_ = true;
    titleMC_->clip().detach();
    root_.screens.menuProc(ScreenId::MainMap);
    settleWhatWasLeft();
    if (!root_.news.missionHelpArray.empty() || !root_.news.stealJewelArray.empty()) {
        root_.sound.gameEffectSound(Effect::Notice);
        root_.popups.messageMCOpen(PopupKind::HelpView);
    }
    if (root_.tutorial.openIfDue(Chapter::Welcome)) {
        root_.screens.mainMap().attentionEffectsStop();
    }
    root_.adverts.adVerCheck();
}

void StartUp::settleWhatWasLeft() {
    // Runs first so that a level gained from a leftover answer would be paid on the next line.
    root_.resending.carryOut();
    root_.experience.payLevelRewards();
    creditLeftLoot(root_);
}

} // namespace game
