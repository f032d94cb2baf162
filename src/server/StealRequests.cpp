/*
 * Asks the server for players to steal from and for a target's vault, has a password guess
 * checked, and reports a theft. The three loads give `fetch` a reader that makes a value of the
 * body; the check and the report use `send`, as only their result counts. Of these requests the
 * report alone goes through the outbox.
 */
#include "server/StealRequests.h"

#include "root/GameRoot.h"

#include <algorithm>

namespace game {

using protocol::Request;

namespace {

StealCandidate readCandidate(const AnswerField& info) {
    return {info["uid"].amount(), info["nick"].text(), info["level"].level()};
}

std::vector<StealCandidate> readCandidates(const AnswerField& body) {
    std::vector<StealCandidate> candidates;
    for (const AnswerField& info : body["info"].elements()) {
        // Entries beyond the limit are not read, so a fault in one does not spoil the answer; a
        // shorter list is accepted.
        if (std::ssize(candidates) < stealCandidateCount) {
            candidates.push_back(readCandidate(info));
        }
    }
    return candidates;
}

/// The password travels between two runs of filler.
std::string readPassword(const AnswerField& field) {
    constexpr std::size_t filler = 8;
    const std::string wrapped = field.text();
    // Of 20 characters the middle 4 remain. With 16 or fewer the subtraction would leave nothing
    // or wrap around, so the password is empty instead.
    std::string password = wrapped.size() > 2 * filler ? wrapped.substr(filler, wrapped.size() - 2 * filler) : "";
    // The length may be that of any vault level, from the first to the highest. A failed check
    // makes the whole answer faulty, and `done` gets an empty value.
    field.require(std::ssize(password) >= tables::vaultPasswordLength(1) &&
                  std::ssize(password) <= tables::vaultPasswordLength(tables::vaultUpgradeMaxLevelNum) &&
                  std::ranges::all_of(password, [](char digit) { return digit >= '0' && digit <= '9'; }));
    return password;
}

StealTargetData readTarget(const AnswerField& body) {
    const AnswerField info = body["info"];
    return {info["quorvelGameJewelHoldInfo"].numbers<protocol::kindListLength>(),
            info["quorvelGameVaultLevelNum"].number(1, tables::vaultUpgradeMaxLevelNum),
            readPassword(info["quorvelGameVaultPN"])};
}

} // namespace

void zkQuorvelGameJewelStealUserLoad(GameRoot& root, StealHandler<std::vector<StealCandidate>> done) {
    root.server.fetch(Request::JewelStealUserLoad,
                      {{"uid", root.record.quorvelGameUserNum}, {"nu", stealCandidateCount}}, readCandidates,
                      std::move(done));
}

void zkQuorvelGameJewelStealUserSearch(GameRoot& root, UserNum player, StealHandler<StealCandidate> done) {
    // A player who is not found comes as a refusal, with an empty candidate.
    root.server.fetch(
        Request::JewelStealUserSearch, {{"uid", player}},
        [](const AnswerField& body) { return readCandidate(body["info"]); }, std::move(done));
}

void zkQuorvelGameJewelStealUserDataLoad(GameRoot& root, UserNum target, StealHandler<StealTargetData> done) {
    // Here "uid" is the target, not the player who asks.
    root.server.fetch(Request::JewelStealUserDataLoad, {{"uid", target}}, readTarget, std::move(done));
}

void zkQuorvelGameJewelStealUserPwCheck(GameRoot& root, UserNum target, const std::string& guess, AnswerHandler done) {
    // The guess must be digits that fit an `int`, since `std::stoi` throws otherwise. It travels
    // as a number: "0042" goes out as 42.
    root.server.send(Request::JewelStealUserPwCheck, {{"uid", target}, {"pw", std::stoi(guess)}},
                     [&root, target, done = std::move(done)](const Answer& answer) {
                         if (answer.ok()) {
                             // Noted before `done` runs, so that `done` already finds the target
                             // in the store.
                             root.store.saveIsJewelStealDoneUserArray(target);
                         }
                         done(answer);
                     });
}

void zkQuorvelGameJewelStealLog(GameRoot& root, UserNum target, int kind) {
    // The target goes as "uid" and the player as "tid". No handler is given, so nothing here
    // learns of a failure.
    root.server.send(Request::JewelStealLog, {{"uid", target}, {"sn", kind}, {"tid", root.record.quorvelGameUserNum}});
}

} // namespace game
