/*
 * Plays an event once to count the store's writes, then replays it in a new scene for each write,
 * ending the app there and launching it again. After each relaunch the helpers compare the game's
 * record with the server's and look for anything still waiting in the store. Both return text that
 * is empty when all is well, so a failed expectation names what differs.
 */
#include "support/Endings.h"

#include "root/GameRoot.h"
#include "support/WireRecord.h"

#include <gtest/gtest.h>

namespace support {
namespace {

/// Runs frames until every request and letter is done with, and a second more for what the last answer starts.
void playOut(Player& player) {
    // running() is asked first, so the root isn't consulted once the app has ended.
    player.waitUntil([&] { return !player.running() || (!player.network().busy() && player.root().outbox.empty()); },
                     "the last answer", 60);
    player.seconds(1);
}

} // namespace

std::string recordDifference(Player& player) {
    const ServerRecord theirs = player.record();
    std::string differences;
    // Compares the fields that wireFields gives, as text; one that the server's record lacks makes
    // text() throw.
    for (const auto& [field, value] : wireFields(player.root().record)) {
        if (const std::string stored = theirs.text(field); stored != value) {
            differences += field + ": the game has " + value + ", the server " + stored + "; ";
        }
    }
    return differences;
}

std::string waitingInStore(Player& player) {
    const game::LocalStore& store = player.root().store;
    std::string waiting;
    if (const platform::Json::Array* letters = store.outbox.array(); letters != nullptr && !letters->empty()) {
        waiting += "letters; ";
    }
    // A value that is absent or no list counts as empty.
    const auto filled = [](const platform::Json& list) {
        const platform::Json::Array* entries = list.array();
        return entries != nullptr && !entries->empty();
    };
    if (filled(store.pendingCharges["charges"]) || filled(store.pendingCharges["rewards"])) {
        waiting += "costs or rewards; ";
    }
    const bool* gain = store.pendingLevels["gain"].boolean();
    if (filled(store.pendingLevels["rewards"]) || (gain != nullptr && *gain)) {
        waiting += "experience or unpaid levels; ";
    }
    if (const platform::Json::Object* loot = store.pickedLoot.object(); loot != nullptr && !loot->empty()) {
        waiting += "picked loot; ";
    }
    return waiting;
}

int endAtEveryWrite(const Event& event) {
    int writes = 0;
    {
        SCOPED_TRACE(std::string(event.name) + ", played to its end");
        Scene scene(event.world);
        event.setup(scene);
        Player& player = scene.ender();
        // The setup's writes are left out: 4 before the event and 7 after it make 3.
        const int before = player.store().writes();
        event.act(player);
        playOut(player);
        writes = player.store().writes() - before;
        event.check(scene, true);
    }
    // Without this check an event that writes nothing would pass, as the loop below would never
    // run.
    EXPECT_GT(writes, 0) << event.name << " keeps nothing";

    // Each write is tried kept and lost, on both networks, so 3 writes make 12 further runs.
    for (int write = 1; write <= writes; ++write) {
        for (const bool kept : {false, true}) {
            for (const bool slow : {false, true}) {
                SCOPED_TRACE(std::string(event.name) + ", switched off " + (kept ? "just after" : "just before") +
                             " write " + std::to_string(write) + " of " + std::to_string(writes) + " on a " +
                             (slow ? "slow" : "prompt") + " network");
                Scene scene(event.world);
                event.setup(scene);
                Player& player = scene.ender();
                TestNetwork& network = player.network();
                if (slow) {
                    network.slowDown();
                }
                // The store numbers its writes from its creation, so the setup's are added: after
                // 4 of them, the event's write 2 is number 6. The network goes off within the same
                // flush, before the app can send anything more.
                player.store().switchOffAt(player.store().writes() + write, kept, [&network] { network.switchOff(); });
                event.act(player);
                player.waitUntil([&] { return player.store().off(); }, "the write", 60);
                // The app goes before the network is mended, so the old run can't use the working
                // network.
                player.kill();
                network.mend();

                player.start();
                // What the launch carries out may open a popup, such as a level reached, which pays as it opens.
                player.seconds(2);
                player.settle();
                EXPECT_EQ(waitingInStore(player), "");
                EXPECT_EQ(recordDifference(player), "");
                event.check(scene, false);
            }
        }
    }
    return writes;
}

} // namespace support
