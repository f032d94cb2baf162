/*
 * Shows one of three boards of players at a time, lets the player register on it, and leads from a
 * tapped player to the sale stand, the vault list or the missions. A load ends in
 * hotPlaceInitSet(), which draws the board last selected through menuBtnProc(). The selected board
 * and hotPlaceDataLoadNum live in root.flags, so they outlast a visit to another screen. visit()
 * clears that flag and back() sets it, which decides whether the next open() asks the server
 * again.
 */
#include "social/HotPlaceScreen.h"

#include "root/GameRoot.h"
#include "server/HotPlaceRequests.h"
#include "server/MarketRequests.h"

#include <utility>

namespace game {
namespace {

constexpr Text nothingToHelp{"해당 유저는 도와줄 미션이 없습니다!", "This user has no mission to help!"};

/// By board.
constexpr Numbered<Text, protocol::boardCount> ownEntryChosen{{
    {"내 판매대입니다. 다른 유저를 선택해주세요!", "This is my sales stand. Please select another user!"},
    {"내 금고입니다. 다른 유저를 선택해주세요!", "This is my safe. Please select another user!"},
    {"내 미션입니다. 다른 유저를 선택해주세요!", "This is my mission. Please select another user!"},
}};

} // namespace

HotPlaceScreen::HotPlaceScreen(GameRoot& owner)
    : FetchedScreen(owner, "hot-place-screen"), message_(at("mc_textmessage")) {
    for (const HotPlaceBoard board : {HotPlaceBoard::Sale, HotPlaceBoard::Steal, HotPlaceBoard::Mission}) {
        crowds_.try_emplace(board, part("mc_hotplace", board), [this, board](int place) { visit(board, place); });
        part("mc_icon", board).onPress([this, board] { iconBtnProc(board); });
        part("btn_menu", board).onPress([this, board] {
            // Pressing the menu button of the board on show does nothing, so the crowd keeps its
            // scroll position.
            if (board != root.flags.isHotplaceMenuNum) {
                menuBtnProc(board);
            }
        });
    }
    setClose(at("btn_x14"));
    at("btn_x14").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
}

platform::Element& HotPlaceScreen::part(std::string_view stem, HotPlaceBoard board) const {
    return at(stem, static_cast<int>(board));
}

void HotPlaceScreen::open() {
    if (root.flags.hotPlaceDataLoadNum) {
        load();
    } else {
        // On the way back from a visited player the boards are still kept in root.visit and are
        // drawn without a request.
        hotPlaceInitSet();
    }
}

void HotPlaceScreen::close() {
    for (auto& [board, crowd] : crowds_) {
        crowd.hide();
    }
    message_.hide();
    showWaiting();
}

void HotPlaceScreen::back() {
    root.flags.hotPlaceDataLoadNum = true;
    root.screens.menuProc(ScreenId::MainMap);
}

Track HotPlaceScreen::track() const {
    // No music belongs to the waiting and failure scenery, so hotPlaceInitSet() has to start it
    // itself once the page is up.
    return showsPage() ? Track::HotPlace : Track::None;
}

void HotPlaceScreen::countdownChanged(const CountdownTick& tick) {
    // Ticks also arrive for other waits and while the page is not up; only a board lock's tick,
    // whose number is the board, redraws an icon.
    if (tick.wait == Wait::BoardLock && showsPage()) {
        drawLock(static_cast<HotPlaceBoard>(tick.number));
    }
}

void HotPlaceScreen::load() {
    showWaiting();
    loadHotPlaceBoards(root, [this](const Answer& answer) { answer.ok() ? hotPlaceInitSet() : showFailure(); });
}

void HotPlaceScreen::hotPlaceInitSet() {
    showPage();
    menuBtnProc(root.flags.isHotplaceMenuNum);
    root.sound.gameBgSoundPlay(Track::HotPlace);
    // MissionScreen sets this flag when another player's set is refused; exchanging it for false
    // shows the message only once.
    if (std::exchange(root.flags.isHotplaceMissionReturnNum, false)) {
        message_.show(root.say(nothingToHelp));
    }
    root.tutorial.openIfDue(Chapter::HotPlace);
}

void HotPlaceScreen::menuBtnProc(HotPlaceBoard board) {
    root.sound.gameEffectSound(Effect::Press);
    root.flags.isHotplaceMenuNum = board;
    for (auto& [each, crowd] : crowds_) {
        // Every crowd is hidden first, the chosen one too, and userDataSet() below then shows that
        // one from its start.
        crowd.hide();
        part("btn_menu", each).gotoAndStop(each == board ? "selected" : "plain");
        part("mc_icon", each).setVisible(each == board);
        drawLock(each);
    }
    const std::vector<BoardUser>& users = root.visit.board(board);
    crowds_.at(board).userDataSet(users, root.record.quorvelGameUserNum);
    at("mc_nobody").setVisible(users.empty());
}

void HotPlaceScreen::drawLock(HotPlaceBoard board) const {
    const ProgressTimer& lock = root.countdowns.boardLock(board);
    platform::Element& icon = part("mc_icon", board);
    icon.gotoAndStop(lock.running() ? "locked" : "free");
    icon.at("txt_num").setText(lock.text());
}

void HotPlaceScreen::iconBtnProc(HotPlaceBoard board) {
    // While the lock runs, the board takes no further registration.
    if (root.countdowns.boardLock(board).running()) {
        return;
    }
    root.sound.gameEffectSound(Effect::BoardRegister);
    root.countdowns.hotplaceProgressUse(board);
    root.sound.gameBgSoundStop();
    // The screen is not left here: close() takes the crowds away and puts up the waiting scenery,
    // and a successful registration then loads all boards again, which brings page and music back.
    close();
    zkQuorvelGameHotplaceRegister(root, board, [this](const Answer& answer) { answer.ok() ? load() : showFailure(); });
}

void HotPlaceScreen::visit(HotPlaceBoard board, int place) {
    // Places count from 1, so place 1 is entry 0 of the board.
    const BoardUser& user = root.visit.board(board).at(static_cast<std::size_t>(place - 1));
    if (user.uid == root.record.quorvelGameUserNum) {
        // The player's own entry only brings a message; it returns before the reload flag or a
        // route changes.
        message_.show(root.say(ownEntryChosen[static_cast<int>(board)]));
        return;
    }

    root.sound.gameEffectSound(Effect::BoardVisit);
    root.flags.hotPlaceDataLoadNum = false;
    switch (board) {
    case HotPlaceBoard::Sale: saleJewelUserInfoDataLoad(root, {user.uid, user.nick}, StandRoute::HotPlace); break;
    case HotPlaceBoard::Steal:
        root.flags.isVaultGoNum = StealRoute::HotPlace;
        // The vault list is handed the place on the board, not the player's number.
        root.flags.hotPlaceJewelStealSelectNum = place;
        root.screens.menuProc(ScreenId::StealList);
        break;
    case HotPlaceBoard::Mission:
        // MissionScreen reads both values: the owner's name goes into the heading, and
        // Whose::Other makes it count the delivery as help.
        root.visit.missionOwner = {user.uid, user.nick};
        root.flags.isMissionWhoNum = Whose::Other;
        root.screens.menuProc(ScreenId::Missions);
        break;
    }
}

} // namespace game
