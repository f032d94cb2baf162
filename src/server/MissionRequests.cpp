/*
 * Loads a player's missions, delivers jewels for them, pays the bonus for a finished set and
 * replaces it. A load fills the kept set, and the other steps take serials and amounts from it, so
 * it has to come first. What an "ok" asks of the record lives in `creditDelivery`, used both for a
 * live answer and for a letter of an earlier launch.
 */
#include "server/MissionRequests.h"

#include "root/GameRoot.h"
#include "server/KeptList.h"
#include "server/MissionRegistration.h"

#include <utility>

namespace game {

using protocol::Request;

namespace {

using Missions = decltype(VisitLists::missions);

MissionSlot readOrder(const AnswerField& order) {
    return {.typ = order["typ"].kind(),
            .cnt = order["cnt"].count(),
            .exp = order["exp"].count(),
            .gold = order["gold"].count()};
}

MissionSlot readSlot(const AnswerField& slot) {
    MissionSlot mission = readOrder(slot);
    mission.status = static_cast<MissionSlot::Status>(slot["status"].number(1, 2));
    mission.sn = slot["sn"].amount();
    // The helper is read for a finished mission alone, so an open one may lack `actuid` without
    // making the answer faulty.
    if (mission.status == MissionSlot::Status::Done) {
        mission.helper.uid = slot["actuid"].amount();
    }
    // A user number of 0 means that there is nobody to name, and the nickname is then not
    // required.
    if (mission.helper.uid != 0) {
        mission.helper.nick = slot["act_nick"].text();
    }
    return mission;
}

Missions readMissions(const AnswerField& body) {
    Missions missions;
    for (int slot = 1; slot <= Missions::size(); ++slot) {
        missions[slot] = readSlot(body["List"]["slot" + std::to_string(slot)]);
    }
    return missions;
}

MissionSlot readDelivered(const AnswerField& body) {
    // Fills in kind, count and the two rewards; serial, status and helper keep their defaults, so
    // a delivered slot must not be stored in the kept set.
    return readOrder(body["info"]);
}

/// What an "ok" of a delivery asks of the record, whether it comes now or to the launch after a sudden end.
void creditDelivery(GameRoot& root, UserNum owner, const MissionSlot& delivered) {
    root.holdings.gameJewelMinusProc(delivered.typ, delivered.cnt);
    root.experience.gameExpPlusProc(delivered.exp);
    root.wallet.gameGoldPlusProc(delivered.gold);
    // Delivering to one's own mission earns the reward but does not count as help.
    if (owner != root.record.quorvelGameUserNum) {
        root.achievements.achievementNumPlus(Achievement::HelpsGiven, 1);
        root.store.saveIsMissionHelpNum();
    }
}

} // namespace

void zkQuorvelGameMissionLoad(GameRoot& root, AnswerHandler done) {
    root.server.fetch(Request::MissionLoad, {{"uid", root.visit.missionOwner.uid}}, readMissions,
                      keepingIn(root.visit.missions, root.screens, std::move(done)));
}

void missionOneClearProc(GameRoot& root, int slot, AnswerHandler done) {
    const MissionSlot& mission = root.visit.missions[slot];
    // The owner is copied, since the visit may have moved on to another player by the time the
    // answer comes. It also goes into the letter's terms, because the answer's `info` is not read
    // for it and a later launch has to tell help from an own delivery.
    const UserNum owner = root.visit.missionOwner.uid;
    root.server.fetch(
        Request::MissionDone, {{"uid", owner}, {"sn", mission.sn}, {"tid", root.record.quorvelGameUserNum}},
        readDelivered,
        [&root, owner, jewels = root.pending.promise({.needs = {{Piece::jewel(mission.typ), mission.cnt}}}),
         show = root.screens.duringThisVisit(std::move(done))](const Answer& answer, const MissionSlot& delivered) {
            if (answer.ok()) {
                creditDelivery(root, owner, delivered);
            }
            show(answer);
        },
        platform::Json::Object{{"owner", owner}});
}

AllClearBonus allClearBonus(const VisitLists& visit) {
    AllClearBonus bonus;
    for (const MissionSlot& mission : visit.missions) {
        // The factors apply to each mission and the results are added up: with a factor of 2,
        // missions worth 10 and 20 experience give 60. The status is not looked at, so the caller
        // has to know that the set is finished.
        bonus.totalExp += mission.exp * tables::allClearExpFactor;
        bonus.totalGold += mission.gold * tables::allClearGoldFactor;
    }
    return bonus;
}

bool allClearPaid(const GameRoot& root) {
    // The serial of slot 1 identifies the whole set. A marker of 0 stands for no paid set; without
    // the first test, a slot with serial 0 would match it and count as paid.
    return root.store.paidMissionSet != 0 && root.store.paidMissionSet == root.visit.missions[1].sn;
}

void missionAllClearProc(GameRoot& root) {
    const AllClearBonus bonus = allClearBonus(root.visit);
    // The marker is saved before anything is paid, so that an end of the game between the two
    // cannot lead to a second payment. `allClearPaid` holds from here on, until a set with another
    // first serial is loaded.
    root.store.savePaidMissionSet(root.visit.missions[1].sn);
    root.experience.gameExpPlusProc(bonus.totalExp);
    root.wallet.gameGoldPlusProc(bonus.totalGold);
}

void carryOutMissionAnswer(GameRoot& root, const Letter& letter, const AnswerField& body) {
    if (letter.request == Request::MissionDone) {
        bool faulty = false;
        const UserNum owner = AnswerField(letter.terms, faulty)["owner"].amount();
        // The letter's terms and the answer's body each have their own fault flag, and both must
        // be sound: the reward comes from the body, the owner from the terms.
        if (const MissionSlot delivered = readDelivered(body); body.sound() && !faulty) {
            creditDelivery(root, owner, delivered);
        }
    } else if (letter.request == Request::MissionDelete) {
        missionCreateProc(root);
    }
}

void replaceMissions(GameRoot& root, std::function<void()> done) {
    root.server.send(Request::MissionDelete, {{"uid", root.record.quorvelGameUserNum}},
                     [&root, show = root.screens.duringThisVisit(std::move(done))](const Answer& answer) {
                         if (answer.ok()) {
                             // The new set is registered outside `show`, so it is made even if the
                             // player has left the screen; otherwise the server would be left with
                             // no set. `show` waits for the last of the registrations, and runs
                             // whether or not they were all taken.
                             missionCreateProc(root, [show](bool /*allRegistered*/) { show(); });
                         } else if (answer.outcome != Answer::Outcome::Lost) {
                             show();
                         }
                     });
}

} // namespace game
