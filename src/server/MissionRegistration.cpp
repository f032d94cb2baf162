/*
 * Draws a set of missions and sends one registration for each slot without waiting in between. The
 * handlers share one batch, which counts the answers and calls `done` after the last, in whatever
 * order they come.
 */
#include "server/MissionRegistration.h"

#include "platform/Random.h"
#include "root/GameRoot.h"

#include <memory>
#include <utility>

namespace game {

void missionCreateProc(GameRoot& root, std::function<void(bool allRegistered)> done) {
    struct Batch {
        std::function<void(bool)> done;
        int waiting = protocol::missionSlotCount;
        bool allRegistered = true;
    };
    // The handler is copied into each request, so the batch sits behind a shared pointer; a batch
    // held by value would give each copy its own count.
    const auto answered = [batch = std::make_shared<Batch>(Batch{std::move(done)})](const Answer& answer) {
        batch->allRegistered = batch->allRegistered && answer.ok();
        // `waiting` starts at the full number of slots, so an answer that comes while the loop is
        // still sending cannot end the batch early. `done` may be empty.
        if (--batch->waiting == 0 && batch->done) {
            batch->done(batch->allRegistered);
        }
    };

    // The set that a beginner gets at launch asks for copper only.
    const int missionMaxJewelNum = root.startUp.inPlay() ? root.record.highestUnlockedKind() : 1;
    const int count = tables::missionJewelCount(root.record.quorvelGameLevelNum);
    for (int slot = 1; slot <= protocol::missionSlotCount; ++slot) {
        // Kinds are drawn independently, so two slots may ask for the same one.
        const int kind = root.device.random.between(1, missionMaxJewelNum);
        root.server.send(protocol::Request::MissionRegister,
                         {{"uid", root.record.quorvelGameUserNum},
                          {"sl", slot},
                          {"ty", kind},
                          {"cn", count},
                          {"ex", Amount{tables::kinds[kind].missionRewardExp} * count},
                          {"gd", Amount{tables::kinds[kind].missionRewardGold} * count}},
                         answered);
    }
}

} // namespace game
