/*
 * Runs the mission page from loading a set through delivering its orders to the all-clear bonus
 * and the next set. Answers arrive in loaded() and delivered(), while MissionBoard does the
 * drawing. Two requests are sent by animations rather than by buttons: a button starts a clip, and
 * the handler of a later state makes the call. isMove_ is held over that whole stretch and
 * released by missionInit(), giveUp() or the end of the help-limit message, so each path has to
 * reach one of them or leave the screen.
 */
#include "social/MissionScreen.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"
#include "server/MissionRequests.h"

namespace game {
namespace {

constexpr Text helpLimitReached{"하루에 10회까지 도움을 줄수 있습니다!", "You can help up to 10 times a day!"};
constexpr Text someoneWasFirst{"다른 사람이 먼저 진행했어요~", "Someone else did it first~"};
constexpr Text deliveryFailed{"납품하지 못했어요. 다시 시도해 주세요.", "The delivery failed. Please try again."};

/// A server that keeps refusing a fresh set is not asked for ever.
constexpr int mostReplacements = 2;

// The state of mc_viewclip at which the delivery is sent.
constexpr int deliveredState = 14;
// The state of mc_missionok at which the bonus is claimed and a fresh set is asked for.
constexpr int allClearedState = 24;

/// The state of the all-clear button at which an order leaves the board.
constexpr int clearingState(int slot) {
    // Slots 1 to 5 leave at states 5, 8, 11, 14 and 17, so the board is empty before
    // allClearedState.
    return 2 + 3 * slot;
}

bool saysNoSet(const Answer& answer) {
    return answer.refusedWith(protocol::refusal::notEnough) || answer.refusedWith(protocol::refusal::notFound) ||
           answer.blank;
}

} // namespace

MissionScreen::MissionScreen(GameRoot& owner)
    : FetchedScreen(owner, "mission-screen"), board_(owner, clip()), refusal_(at("mc_textmessage")),
      helpLimit_(at("mc_textmessage2")) {
    // On a first load the page is not drawn until the pop-in animation has ended.
    onPoppedIn(at("mc_missionpopupeffect"), [this] { missionInit(); });
    for (int slot = 1; slot <= protocol::missionSlotCount; ++slot) {
        at("btn_blank", slot).onPress([this, slot] { btnMissionViewProc(slot); });
        at("mc_missionok").onState(clearingState(slot), [this, slot] { board_.clearOrder(slot); });
    }
    at("btn_ok").onPress([this] { btnOk(); });
    at("mc_viewclip").onState(deliveredState, [this] {
        missionOneClearProc(root, currentMissionNum_, [this](const Answer& answer) { delivered(answer); });
    });
    at("mc_missionok").onPress([this] { mcMissionOk(); });
    at("mc_missionok").onState(allClearedState, [this] {
        missionAllClearProc(root);
        replaceSet();
    });
    setClose(at("btn_x9"));
    at("btn_x9").onTap([this] {
        if (!isMove_) {
            root.sound.gameEffectSound(Effect::Close);
            back();
        }
    });
}

bool MissionScreen::own() const {
    return root.flags.isMissionWhoNum == Whose::Own;
}

void MissionScreen::open() {
    if (own()) {
        // For another player's set HotPlaceScreen::visit() has filled this in; for the own set it
        // must replace whoever was visited last.
        root.visit.missionOwner = {root.record.quorvelGameUserNum, root.record.quorvelGameNickName};
    }
    isMove_ = false;
    replacements_ = 0;
    dress(at("mc_character"), root.record.cap(), root.record.glasses());
    load();
}

void MissionScreen::close() {
    // open() does not put up the waiting scenery itself but starts from the clip as it is left
    // here.
    clip().reset();
}

void MissionScreen::back() {
    if (!isMove_) {
        root.screens.menuProc(own() ? ScreenId::MainMap : ScreenId::HotPlace);
    }
}

void MissionScreen::load() {
    zkQuorvelGameMissionLoad(root, [this](const Answer& answer) { loaded(answer); });
}

void MissionScreen::loaded(const Answer& answer) {
    // Only the own set is ever replaced: when its bonus has already been paid, or when the answer
    // says that there is none.
    if (own() && (answer.ok() ? allClearPaid(root) : saysNoSet(answer))) {
        replaceSet();
    } else if (answer.ok() && showsPage()) {
        // After a delivery the page is still up, so the set is redrawn in place without popping in
        // again.
        missionInit();
    } else if (answer.ok()) {
        // The end of this animation calls missionInit(), which shows the page.
        at("mc_waiting").setVisible(false);
        playEffect(at("mc_missionpopupeffect"));
    } else if (own() || answer.outcome == Answer::Outcome::Lost) {
        giveUp();
    } else {
        // HotPlaceScreen reads this flag when it opens and tells the player that there was nothing
        // to help with.
        root.flags.isHotplaceMissionReturnNum = true;
        root.screens.menuProc(ScreenId::HotPlace);
    }
}

void MissionScreen::replaceSet() {
    // Attempts 1 and 2 go to the server and the third gives up. missionInit() sets the count back,
    // so only replacements without a drawn set in between add up.
    if (++replacements_ > mostReplacements) {
        giveUp();
        return;
    }
    if (showsPage()) {
        showWaiting();
    }
    replaceMissions(root, [this] { load(); });
}

void MissionScreen::giveUp() {
    // back() ignores the player while isMove_ is set, so it must be cleared for the failure
    // scenery to be left.
    isMove_ = false;
    showFailure();
}

void MissionScreen::missionInit() {
    isMove_ = false;
    replacements_ = 0;
    showPage();
    board_.missionSet();
    if (own()) {
        root.tutorial.openIfDue(Chapter::Missions);
    }
}

void MissionScreen::btnMissionViewProc(int slot) {
    // During a delivery a press only takes the frame away; currentMissionNum_ must stay, since the
    // request and the burst still use it.
    board_.highlight(isMove_ ? 0 : slot);
    if (!isMove_) {
        root.sound.gameEffectSound(Effect::MissionView);
        currentMissionNum_ = slot;
        board_.missionInfoView(slot);
    }
}

void MissionScreen::btnOk() {
    if (isMove_ || at("btn_ok").label() != "enabled") {
        return;
    }
    root.sound.gameEffectSound(Effect::Press);
    isMove_ = true;
    at("btn_ok").setVisible(false);
    if (!own() && root.store.quorvelGameMissionHelpNum >= tables::missionHelpsPerDay) {
        // Nothing has been sent yet, so the player is free again as soon as the message ends.
        helpLimit_.show(root.say(helpLimitReached), [this] { isMove_ = false; });
        return;
    }
    root.sound.gameEffectSound(Effect::MissionOk);
    board_.missionInfoViewEffect(currentMissionNum_);
}

void MissionScreen::delivered(const Answer& answer) {
    if (answer.ok()) {
        playEffect(at("mc_burst", currentMissionNum_));
        // isMove_ stays set until the reloaded set is drawn, which keeps a second delivery from
        // starting on the old one.
        load();
    } else if (answer.outcome == Answer::Outcome::Lost) {
        giveUp();
    } else {
        refusal_.show(root.say(answer.refusedWith(protocol::refusal::complete) ? someoneWasFirst : deliveryFailed),
                      [this] {
                          // Leaving the page state makes loaded() pop the new set in instead of
                          // redrawing it in place.
                          showWaiting();
                          load();
                      });
    }
}

void MissionScreen::mcMissionOk() {
    if (!isMove_) {
        isMove_ = true;
        root.sound.gameEffectSound(Effect::MissionDone);
        board_.allClearEffect();
    }
}

} // namespace game
