/*
 * Lets the player choose whom to steal from and start the attempt. A steal from the list shows the
 * loaded candidates and marks the first, while one from the hot place looks up the player chosen
 * there and shows that one alone. Rows, searches and the hot place all store their choice through
 * select(), and both start buttons read it from root.visit. The go button's own state records
 * whether a steal is ready, covered by a pass or cooling down.
 */
#include "vault/StealListScreen.h"

#include "root/GameRoot.h"
#include "root/widgets/PassPanel.h"
#include "root/widgets/Pieces.h"
#include "server/StealRequests.h"

#include <charconv>

namespace game {
namespace {

constexpr Text searchGuide{"검색할 유저 번호를 입력 후 유저검색 버튼을 터치해주세요!",
                           "Enter the user number to search and touch the user search button!"};
constexpr Text userNotFound{"유저를 찾을수 없습니다. 정확한 유저번호를 입력해 주세요!",
                            "User not found. Please enter the correct user number!"};
constexpr Text robbedToday{"같은 유저는 하루에 한번 이상 스틸할 수 없어요!",
                           "The same user cannot steal more than once a day!"};

constexpr int waitingView = 1;
constexpr int listView = 2;

constexpr int unmarked = 1;
constexpr int marked = 2;

void pinUp(platform::Element& poster, const StealCandidate& player) {
    poster.setVisible(true);
    poster.gotoAndStop(2);
    poster.at("mc_badge").gotoAndStop(player.level);
    poster.at("txt_level").setNumber(player.level);
    poster.at("txt_uid").setNumber(player.uid);
    poster.at("txt_nick").setText(player.nick);
}

} // namespace

StealListScreen::StealListScreen(GameRoot& owner)
    : Screen(owner, "steal-list-screen"), offers_(owner, clip(), ItemGroup::Vault) {
    setClose(at("btn_x5"));
    at("btn_x5").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
    for (int row = 1; row <= stealCandidateCount; ++row) {
        // Posters without a candidate have this handler too, so the handler checks the row.
        at("mc_opensafeuserlist", row).onPress([this, row] { mcOpensafeUserlistProc(row); });
    }
    at("btn_search").onPress([this] { btnSearch(); });
    at("btn_opensafego").onPress([this] { btnOpensafeGo(); });
    at("btn_opensaferightnow").onPress([this] { btnOpenSafeRightnow(); });
}

bool StealListScreen::fromHotPlace() const {
    return root.flags.isVaultGoNum == StealRoute::HotPlace;
}

void StealListScreen::open() {
    clip().reset();
    // An empty selection has uid 0, which targetMayBeTried() refuses until a player is selected.
    root.visit.selectJewelStealUser = {};
    // The candidates stay the same between visits until openSafeGoProc() sets the flag again.
    if (!root.flags.openSafeUserLoadNum) {
        candidatesKnown();
        return;
    }
    zkQuorvelGameJewelStealUserLoad(
        root, root.screens.duringThisVisit([this](const Answer& answer, const std::vector<StealCandidate>& candidates) {
            if (!answer.ok()) {
                sayNoList();
                return;
            }
            root.visit.stealCandidates = candidates;
            // Cleared on success alone, so after a failed load the next visit tries again.
            root.flags.openSafeUserLoadNum = false;
            candidatesKnown();
        }));
}

void StealListScreen::close() {
    // Leaving the list view makes countdownChanged() ignore ticks while the screen is closed.
    clip().gotoAndStop(waitingView);
}

void StealListScreen::back() {
    if (fromHotPlace()) {
        returnFromSteal(root);
    } else {
        Screen::back();
    }
}

void StealListScreen::countdownChanged(const CountdownTick& tick) {
    if (clip().state() != listView) {
        return;
    }
    if (tick.wait == Wait::OneDayPass && tick.number == static_cast<int>(Pass::Steal)) {
        showPass(root, at("mc_onedaypasstime2"), Pass::Steal);
        showGo(tick.ended ? Go::Ready : Go::Pass);
    } else if (tick.wait == Wait::StealCooldown && goShows(Go::CoolingDown)) {
        // A cooldown tick is drawn just while the button shows the cooldown, so a cooldown running
        // under a pass does not replace the pass's view.
        showGo(tick.ended ? Go::Ready : Go::CoolingDown);
    }
}

// From the hot place the page stays in its waiting view here, and lookedUp() draws it once the
// chosen player has been found.
void StealListScreen::candidatesKnown() {
    if (!fromHotPlace()) {
        openSafeWaitInitSet();
        openSafeUserListSet();
        root.tutorial.openIfDue(Chapter::Steal);
        return;
    }
    const std::vector<BoardUser>& board = root.visit.board(HotPlaceBoard::Steal);
    // The selection counts from 1, so 3 reads index 2. A selection of 0 becomes the largest
    // std::size_t and fails the bounds test.
    const auto chosen = static_cast<std::size_t>(root.flags.hotPlaceJewelStealSelectNum - 1);
    if (chosen < board.size()) {
        lookUp(board[chosen].uid);
    } else {
        sayNoList();
    }
}

void StealListScreen::sayNoList() {
    at("mc_waiting").setVisible(false);
    at("mc_nolist").setVisible(true);
}

// Hides the search poster and clears old messages, so it has to run before a found player is
// pinned up.
void StealListScreen::openSafeWaitInitSet() {
    clip().gotoAndStop(listView);
    at("txt_searchguide").setText(fromHotPlace() ? "" : root.say(searchGuide));
    at("mc_opensafeusersearview").setVisible(false);
    at("txt_jewelstealdonemessage").setText("");
    at("txt_usersearchinput").setText("");
    dress(at("mc_thief"), root.record.cap(), 0);

    // The pass is tested first because it outranks a cooldown that may be running too.
    if (root.countdowns.pass(Pass::Steal).running()) {
        showGo(Go::Pass);
    } else {
        showGo(root.countdowns.stealCooldown().running() ? Go::CoolingDown : Go::Ready);
    }
    showPass(root, at("mc_onedaypasstime2"), Pass::Steal);
    offers_.show();
}

void StealListScreen::openSafeUserListSet() {
    const std::vector<StealCandidate>& candidates = root.visit.stealCandidates;
    int row = 0;
    for (const StealCandidate& candidate : candidates) {
        pinUp(at("mc_opensafeuserlist", ++row), candidate);
    }
    // Marking the first candidate gives the go button a target straight away. With an empty list
    // the selection stays at uid 0.
    if (!candidates.empty()) {
        select(candidates.front(), at("mc_opensafeuserlist1"));
    }
}

// Go's values are the button's state numbers, so the state shown can be read back and no separate
// field has to be kept in step.
bool StealListScreen::goShows(Go go) const {
    return at("btn_opensafego").state() == static_cast<int>(go);
}

// The remaining time and the paid start belong to the cooldown, and the thief is shown in the
// other two cases.
void StealListScreen::showGo(Go go) {
    const bool coolingDown = go == Go::CoolingDown;
    at("btn_opensafego").gotoAndStop(static_cast<int>(go));
    at("btn_opensafego.txt_time").setText(coolingDown ? root.countdowns.stealCooldown().text() : "");
    at("btn_opensaferightnow").setVisible(coolingDown);
    at("mc_thief").setVisible(!coolingDown);
}

void StealListScreen::mcOpensafeUserlistProc(int row) {
    // The hot place's choice is fixed, and the list may hold fewer candidates than there are
    // posters.
    if (fromHotPlace() || row > std::ssize(root.visit.stealCandidates)) {
        return;
    }
    root.sound.gameEffectSound(Effect::Press);
    platform::Element& poster = at("mc_opensafeuserlist", row);
    // Pressing the marked poster again keeps the selection. Choosing another one hides the search
    // poster, whose mark select() does not clear.
    if (poster.at("mc_select").state() == unmarked) {
        at("mc_opensafeusersearview").setVisible(false);
        select(root.visit.stealCandidates[static_cast<std::size_t>(row - 1)], poster);
    }
}

void StealListScreen::select(const StealCandidate& target, platform::Element& poster) {
    root.visit.selectJewelStealUser = target;
    for (int row = 1; row <= stealCandidateCount; ++row) {
        at("mc_opensafeuserlist", row).at("mc_select").gotoAndStop(unmarked);
    }
    poster.at("mc_select").gotoAndStop(marked);
}

void StealListScreen::btnSearch() {
    const std::string& typed = at("txt_usersearchinput").text();
    UserNum player = 0;
    // Empty, non-numeric or too large input fails to parse. That and the player's own number end
    // the search without a message.
    if (std::from_chars(typed.data(), typed.data() + typed.size(), player).ec != std::errc{} ||
        player == root.record.quorvelGameUserNum) {
        return;
    }
    root.sound.gameEffectSound(Effect::Press);
    // The hidden button prevents a second search until lookedUp() shows it again, whether or not a
    // player was found.
    at("btn_search").setVisible(false);
    at("txt_searchguide").setText("");
    lookUp(player);
}

void StealListScreen::lookUp(UserNum player) {
    zkQuorvelGameJewelStealUserSearch(
        root, player, root.screens.duringThisVisit([this](const Answer& answer, const StealCandidate& found) {
            lookedUp(answer, found);
        }));
}

void StealListScreen::lookedUp(const Answer& answer, const StealCandidate& found) {
    platform::Element& poster = at("mc_opensafeusersearview");
    if (answer.ok()) {
        // The first result from the hot place has to bring up the list view before the poster is
        // filled, because that step hides the poster.
        if (fromHotPlace()) {
            openSafeWaitInitSet();
        }
        pinUp(poster, found);
        // In the list view a failure comes from a typed search and gets a message there. In the
        // waiting view the hot place's player was not found, so there is nothing to list.
        select(found, poster);
    } else if (clip().state() == listView) {
        poster.setVisible(false);
        at("txt_searchguide").setText(root.say(userNotFound));
    } else {
        sayNoList();
    }
    at("btn_search").setVisible(true);
}

void StealListScreen::btnOpensafeGo() {
    // The cooldown is tested first, so a press during it does not bring up the message about
    // today's target.
    if (!goShows(Go::CoolingDown) && targetMayBeTried()) {
        root.sound.gameEffectSound(Effect::Press);
        openSafeGoProc(root, StealStart::Go);
    }
}

void StealListScreen::btnOpenSafeRightnow() {
    root.sound.gameEffectSound(Effect::Press);
    if (!targetMayBeTried()) {
        return;
    }
    // This tests the Cash without taking it. PasswordScreen::open() takes it once the target has
    // been loaded.
    if (root.wallet.canAfford({.cash = openNowCash})) {
        openSafeGoProc(root, StealStart::OpenNow);
    } else {
        root.popups.raiseCashShortage(Origin::StealList);
    }
}

// Besides answering, this shows the message for a target already robbed today. With no target
// selected it refuses without one.
bool StealListScreen::targetMayBeTried() {
    const UserNum target = root.visit.selectJewelStealUser.uid;
    if (root.store.robbedToday(target)) {
        at("txt_jewelstealdonemessage").setText(root.say(robbedToday));
        return false;
    }
    return target != 0;
}

} // namespace game
