/*
 * Runs one touch after another, from upgrades to thefts, and ends the app around the writes that
 * each touch causes. An Event gives its name, the world's settings, a setup, the touch and a
 * check, and support::endAtEveryWrite takes it from there. The checks read what the server holds
 * for scene.ender(), the player who made the touch, and accept a change that is wholly made or
 * wholly absent. Anything that must already be done when the ending strikes belongs in the setup,
 * not in the touch.
 */
#include "economy/VaultTables.h"
#include "root/GameRoot.h"
#include "social/Market.h"
#include "support/Endings.h"
#include "vault/Thief.h"

#include <gtest/gtest.h>

// A device switched off at any instant of a touch and of the answers that follow it, even between two writes of one
// event, leaves the next launch all of each step or none of it: nothing lost, nothing paid twice.
namespace {

using market::box;
using support::Account;
using support::Event;
using support::Player;
using support::Request;
using support::Scene;
using support::ServerRecord;

/// One of two records, before the change or after it; after it when nothing ended the app.
void expectOneOf(const ServerRecord& record, const std::function<bool(const ServerRecord&)>& unmade,
                 const std::function<bool(const ServerRecord&)>& made, bool whole) {
    // The condition reads as whole ? made : (unmade || made). A run that nothing ended must
    // therefore show the change, while an interrupted one may show either state. A record that
    // fits neither, such as gold spent without the new level, fails and prints its four sections.
    EXPECT_TRUE(whole ? made(record) : unmade(record) || made(record))
        << record.answer["info"].dump() << record.answer["data"].dump() << record.answer["item"].dump()
        << record.answer["time"].dump();
}

// The scene owns the player, and the caller gets a reference. Some setups keep such a reference
// while they add another player, so players must not move in memory as the scene grows.
Player& startWith(Scene& scene, const Account& account) {
    Player& player = scene.add(account);
    player.start();
    return player;
}

/// Ann has cracked the vault of Bob, who holds one kind of jewel, and its loot lies before her.
Player& crackBobsVault(Scene& scene) {
    // Ann, who acts, is added first, but she starts after Bob exists, so that he can be found in
    // the steal list. His jewels {0, 0, 5} are five of kind 3, which is why the loot is looked for
    // at mc_jewelok3.
    Player& ann = scene.add({.nickname = "Ann"});
    scene.add({.nickname = "Bob", .jewels = {0, 0, 5}});
    ann.start();
    support::openStealList(ann);
    support::crack(ann);
    return ann;
}

TEST(EveryInstant, AChangeWithAPendingCostIsMadeAndPaidOnceOrNotAtAll) {
    const std::vector<Event> events{
        {"a machine upgrade",
         {},
         [](Scene& scene) {
             // The account holds exactly what the upgrade takes: 3000 gold, 15 jewels and three
             // materials of 3 each. Paid once, everything is at zero.
             Player& ann = startWith(scene, {.gold = 3000, .jewels = {15}, .materials = {3, 3, 3}});
             ann.tap("btn_switch1");
             ann.frames(10);
             ann.tap("mc_upgrade1");
             ann.waitFor("btn_x1");
         },
         [](Player& ann) { ann.tap("btn_upgrade1"); },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) {
                     // Adding up the three materials catches a partial payment as well: with one
                     // kind taken the sum is 6, which fits neither the 9 here nor the 0 below.
                     return record.machineLevel(1) == 1 && record.gold() == 3000 && record.jewels(1) == 15 &&
                            record.materials(1) + record.materials(2) + record.materials(3) == 9;
                 },
                 [](const ServerRecord& record) {
                     return record.machineLevel(1) == 2 && record.gold() == 0 && record.jewels(1) == 0 &&
                            record.materials(1) + record.materials(2) + record.materials(3) == 0;
                 },
                 whole);
         }},
        {"an area unlock",
         {},
         [](Scene& scene) {
             // The account holds 7 gold and 1 jewel more than the unlock takes. Finding 7 and 1
             // afterwards shows that 1000 and 10 were subtracted, not that the holdings were
             // wiped.
             Player& ann = startWith(scene, {.gold = 1007, .level = 2, .jewels = {11}, .materials = {5, 5, 5}});
             ann.tap("btn_menu2");
             ann.waitFor("mc_minearea1");
             ann.tap("btn_unlock");
             ann.waitFor("txt_needlevel");
         },
         [](Player& ann) { ann.tap("mc_mineunlockpupup.btn_unlock"); },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) {
                     return record.machineLevel(2) == 0 && record.gold() == 1007 && record.jewels(1) == 11;
                 },
                 [](const ServerRecord& record) {
                     return record.machineLevel(2) == 1 && record.gold() == 7 && record.jewels(1) == 1 &&
                            record.materials(1) + record.materials(2) + record.materials(3) == 0;
                 },
                 whole);
         }},
        {"a password change",
         {},
         [](Scene& scene) { support::typeNewPassword(startWith(scene, {.cash = 15}), "07"); },
         [](Player& ann) { ann.tap("btn_change"); },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) {
                     // Compared as text, so that the leading zero of "07" counts.
                     return record.text("quorvelGameVaultPN") != "07" && record.cash() == 15;
                 },
                 [](const ServerRecord& record) {
                     return record.text("quorvelGameVaultPN") == "07" && record.cash() == 5;
                 },
                 whole);
         }},
        {"a vault upgrade",
         {},
         [](Scene& scene) {
             // The parentheses matter: they make fifteen kinds of 15 pieces each, where braces
             // would make a list of two numbers.
             Player& ann = startWith(scene, {.gold = 6000, .level = 20, .materials = std::vector<int>(15, 15)});
             ann.tapWhenReady("btn_menu4");
             ann.waitFor("btn_x4");
             ann.tapWhenReady("btn_vaultupgrade");
             ann.waitFor("btn_upgrade");
         },
         [](Player& ann) { ann.tap("btn_upgrade"); },
         [](Scene& scene, bool whole) {
             // The price comes from the game's own table for level 1, so the check follows if the
             // table changes. The setup still has to afford it: 6000 gold and 15 of each material.
             const game::Cost cost = game::tables::vaultUpgradeCost(1);
             int needs = 0;
             for (const game::Need& need : cost.needs) {
                 needs += need.count;
             }
             // Adds up all fifteen kinds, 15 * 15 = 225 before the upgrade. The total is compared,
             // not the split by kind.
             const auto materials = [](const ServerRecord& record) {
                 int held = 0;
                 for (int kind = 1; kind <= 15; ++kind) {
                     held += record.materials(kind);
                 }
                 return held;
             };
             expectOneOf(
                 scene.ender().record(),
                 [&](const ServerRecord& record) {
                     return record.number("quorvelGameVaultLevelNum") == 1 && record.gold() == 6000 &&
                            materials(record) == 15 * 15;
                 },
                 [&](const ServerRecord& record) {
                     return record.number("quorvelGameVaultLevelNum") == 2 && record.gold() == 6000 - cost.gold &&
                            materials(record) == 15 * 15 - needs;
                 },
                 whole);
         }},
        {"a costume made",
         {},
         [](Scene& scene) {
             // Seventeen kinds with 10 pieces each. The costume takes all 10 of kinds 1 and 4, the
             // two that the check looks at.
             Player& ann = startWith(scene, {.materials = std::vector<int>(17, 10)});
             ann.tapWhenReady("btn_menu15");
             ann.waitFor("btn_x15");
             ann.tap("btn_blank2");
         },
         [](Player& ann) { ann.tap("btn_make"); },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) {
                     // The cap's entry is compared as text: "0" is not owned and "1" is owned. It
                     // has to change together with both materials.
                     return record.entry("costumeCapHoldInfoArray", 2) == "0" && record.materials(1) == 10 &&
                            record.materials(4) == 10;
                 },
                 [](const ServerRecord& record) {
                     return record.entry("costumeCapHoldInfoArray", 2) == "1" && record.materials(1) == 0 &&
                            record.materials(4) == 0;
                 },
                 whole);
         }},
    };
    for (const Event& event : events) {
        support::endAtEveryWrite(event);
    }
}

TEST(EveryInstant, ARewardIsPaidOnceForWhatWasSavedOrNotAtAll) {
    const std::vector<Event> events{
        {"an achievement claimed",
         {},
         [](Scene& scene) {
             Player& ann = startWith(
                 scene,
                 {.gold = 50, .fields = {{"achievementProgressInfoArray", "455"}, {"achievementLevelInfoArray", "1"}}});
             ann.tap("mc_level");
             ann.waitFor("btn_x12");
         },
         [](Player& ann) { ann.tap("mc_effectclip1"); },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) {
                     return record.entry("achievementLevelInfoArray", 1) == "1" && record.gold() == 50;
                 },
                 [](const ServerRecord& record) {
                     // The claim pays 300, from 50 to 350, and moves the achievement to level 2.
                     // Had the level stayed at 1 with the gold paid, the same reward could be
                     // claimed again.
                     return record.entry("achievementLevelInfoArray", 1) == "2" && record.gold() == 350;
                 },
                 whole);
         }},
        {"a delivery that reaches the next level",
         {},
         [](Scene& scene) {
             Player& ann = scene.add({.nickname = "Ann", .exp = 590, .jewels = {26}});
             // The missions are posted before the launch, so that they exist when the building is
             // entered.
             market::postMissions(ann);
             ann.start();
             market::enterBuilding(ann, "btn_menu9", game::ScreenId::Missions);
             ann.waitFor("mc_advice");
         },
         [](Player& ann) {
             // Two taps make up this event, so an ending can also fall between choosing the
             // mission and confirming it. Such an ending must leave the old record.
             ann.tap("btn_blank1");
             ann.tap("btn_ok");
         },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) {
                     return record.level() == 1 && record.exp() == 590 && record.jewels(1) == 26 && record.gold() == 0;
                 },
                 [](const ServerRecord& record) {
                     // One delivery changes five values together: 5 jewels go (26 to 21), 35
                     // experience arrive (590 to 625), the level rises to 2, gold becomes 1020 and
                     // cash 10. A level without its reward, or a reward without its level, matches
                     // neither state.
                     return record.level() == 2 && record.exp() == 625 && record.jewels(1) == 21 &&
                            record.gold() == 20 + 1000 && record.cash() == 10;
                 },
                 whole);
         }},
        {"a coupon",
         {.config = {.coupons = {{"GIFT", 1}}}},
         [](Scene& scene) {
             Player& ann = startWith(scene, {.cash = 3, .gold = 40});
             ann.tap("mc_option");
             ann.waitFor("btn_sound");
             ann.tapWhenReady("btn_coupon");
             ann.waitFor("txt_coupon");
             // The code is typed ahead of the event, so the endings fall on sending it and on
             // taking in the answer.
             ann.type("GIFT");
         },
         [](Player& ann) { ann.tap("btn_ok13"); },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) { return record.cash() == 3 && record.gold() == 40; },
                 [](const ServerRecord& record) { return record.cash() == 103 && record.gold() == 10040; }, whole);
         }},
    };
    for (const Event& event : events) {
        support::endAtEveryWrite(event);
    }
}

TEST(EveryInstant, ATradeMovesItsGoldAndJewelsTogetherOrNotAtAll) {
    const std::vector<Event> events{
        {"a purchase",
         {},
         [](Scene& scene) {
             // Bob is the buyer and therefore the player whose app ends; Ann only has to have her
             // goods on the stand before he visits.
             Player& bob = scene.add({.nickname = "Bob", .gold = 100});
             Player& ann = scene.add({.nickname = "Ann"});
             // Six jewels of kind 4 for 90 gold in box 1. Bob's 100 gold thus turn into 10 and his
             // jewels of that kind into 6, or nothing changes.
             market::putOnSale(ann, 1, 4, 6, 90);
             market::visitSeller(bob);
         },
         [](Player& bob) { bob.tap(box(1) + ".btn_blank"); },
         [](Scene& scene, bool whole) {
             expectOneOf(
                 scene.ender().record(),
                 [](const ServerRecord& record) { return record.gold() == 100 && record.jewels(4) == 0; },
                 [](const ServerRecord& record) { return record.gold() == 10 && record.jewels(4) == 6; }, whole);
         }},
        {"a collection",
         {},
         [](Scene& scene) {
             Player& ann = scene.add({.nickname = "Ann", .gold = 5});
             Player& bob = scene.add({.nickname = "Bob", .gold = 100});
             market::putOnSale(ann, 2, 1, 5, 70);
             // The server gives the sale its serial, so it is read back before Bob can name it in
             // his purchase. value() also stops the setup if there is no serial.
             const std::string serial = ann.post(Request::JewelSellLoad)["List"]["slot2"]["sn"].text().value();
             // Bob buys with a bare request, because the trade is only the groundwork here. The
             // event is Ann collecting the 70 gold afterwards.
             bob.post(Request::JewelBuyProc,
                      {{"uid", std::to_string(ann.uid())}, {"sn", serial}, {"tid", std::to_string(bob.uid())}});
             market::openOwnStand(ann);
             ann.waitFor(box(2));
         },
         [](Player& ann) { ann.tap(box(2) + ".btn_blank"); },
         [](Scene& scene, bool whole) {
             Player& ann = scene.ender();
             const ServerRecord record = ann.record();
             // Status 2 is a sold box whose gold still waits. Any other status, or none at all,
             // counts as emptied, since an empty optional also differs from 2.
             const bool emptied = ann.post(Request::JewelSellLoad)["List"]["slot2"]["status"].integer() != 2;
             // The gold and the box must agree: 5 with the box still sold, or 75 with it emptied.
             // 75 with a sold box would allow a second collection, and 5 with an emptied one would
             // lose the 70. An uninterrupted run may not end in the first state.
             EXPECT_TRUE((record.gold() == 5 && !emptied && !whole) || (record.gold() == 75 && emptied))
                 << record.gold() << (emptied ? ", the box emptied" : ", the box still sold");
         }},
        {"a sale",
         {},
         [](Scene& scene) {
             // Twelve jewels of kind 1 are in hand; the setup picks them for box 1 and raises the
             // amount, leaving just the sale itself to the event.
             Player& ann = scene.add({.nickname = "Ann", .jewels = {12}});
             market::openOwnStand(ann);
             market::openPage(ann, 1);
             ann.tap("btn_blank1");
             ann.tap("btn_jewelplus");
         },
         [](Player& ann) { ann.tap("btn_sale"); },
         [](Scene& scene, bool whole) {
             Player& ann = scene.ender();
             // An empty box has no count, which is read as 0.
             const auto count = ann.post(Request::JewelSellLoad)["List"]["slot1"]["cnt"].integer().value_or(0);
             // The rule is that jewels in hand and jewels on the stand add up to 12, whatever
             // amount was offered. If the stand holds 2, for instance, the record must say 10. The
             // next line then asks that an uninterrupted sale really put something there.
             EXPECT_EQ(ann.record().jewels(1), 12 - count);
             EXPECT_TRUE(count > 0 || !whole);
         }},
    };
    for (const Event& event : events) {
        support::endAtEveryWrite(event);
    }
}

TEST(EveryInstant, AJewelFinishedAtOnceOrStolenIsCreditedOnce) {
    const std::vector<Event> events{
        {"an instant finish",
         {},
         [](Scene& scene) {
             // Mineral 4 and machine 4 are what the craft needs, and the 2 cash pay for exactly
             // one instant finish.
             Player& ann = scene.add({.cash = 2, .minerals = {0, 0, 0, 5}, .machines = {1, 1, 1, 1}});
             ann.start();
             ann.tap("btn_switch1");
             ann.frames(10);
             ann.tap("btn_get4");
             ann.tap("btn_get4");
             ann.waitFor("mc_complete.btn_right");
             ann.settle();
         },
         [](Player& ann) {
             // The point is taken before the first tap, so that the second lands on the same spot
             // even if the button has gone by then. The quick double tap must still finish one
             // jewel, not two.
             const platform::Point button = ann.centre("btn_right");
             ann.tap(button);
             ann.tap(button);
         },
         [](Scene& scene, bool whole) {
             // A jewel handed over is one whose craft has ended, or it could be collected again.
             const auto idle = [](const ServerRecord& record) {
                 const std::string endTime = record.entry("quorvelGameCraftTimeInfo", 4);
                 return endTime.empty() || endTime == "0";
             };
             expectOneOf(
                 scene.ender().record(),
                 [&](const ServerRecord& record) {
                     // Before the finish, the craft must still be running: no jewel together with
                     // an idle machine would mean that the jewel was lost.
                     return record.jewels(4) == 0 && record.cash() == 2 && !idle(record);
                 },
                 [&](const ServerRecord& record) {
                     return record.jewels(4) == 1 && record.cash() == 0 && idle(record);
                 },
                 whole);
         }},
        {"picking loot",
         {},
         [](Scene& scene) {
             Player& ann = crackBobsVault(scene);
             ann.waitFor("mc_jewelok3");
         },
         [](Player& ann) { ann.tap("mc_jewelok3"); },
         [](Scene& scene, bool whole) {
             // The vault is still open: a launch credits what it had picked, and a second one credits nothing more.
             // An ending before the pick was kept leaves nothing to credit.
             Player& ann = scene.ender();
             // The launch is what credits a pick that was kept, so the record is read after it and
             // not before.
             ann.restart();
             const int taken = ann.record().jewels(3);
             // For an interrupted run this compares taken with itself and so passes; the next line
             // then limits it to 0 or 1. For an uninterrupted run it demands exactly 1.
             EXPECT_EQ(taken, whole ? 1 : taken);
             EXPECT_LE(taken, 1);
             ann.restart();
             // A pick that was credited has to be forgotten along with it. If it were still kept,
             // this second launch would raise the count to 2.
             EXPECT_EQ(ann.record().jewels(3), taken) << "credited once";
         }},
        {"leaving a cracked vault with its loot",
         {},
         [](Scene& scene) {
             Player& ann = crackBobsVault(scene);
             // Bob holds one kind, so there are two boxes beside it, and every pick is kept before the event.
             ann.tapWhenReady("mc_jewelok3");
             ann.tapWhenReady("mc_randombox1");
             ann.tapWhenReady("mc_randombox2");
             ann.waitUntil([&] { return ann.reachable("btn_x4"); }, "the way out");
             // A failed ASSERT returns from this lambda alone, so it cuts the setup short but does
             // not stop the event from being run.
             ASSERT_FALSE(ann.shown("mc_specialbox")) << "the special box would leave no way out yet";
         },
         [](Player& ann) { ann.tap("btn_x4"); },
         [](Scene& scene, bool /*whole*/) {
             // Every ending credits the three jewels picked before the event: by the leaving's own saves, or by the
             // launch that finds them still kept. A second launch credits nothing more.
             Player& ann = scene.ender();
             // Sums up all kinds, because the jewels from the two random boxes may be of any kind.
             // Just the one picked from Bob's own stock is known to be of kind 3, which the check
             // for at least 1 covers.
             const auto jewels = [&ann] {
                 const support::ServerRecord record = ann.record();
                 int held = 0;
                 for (int kind = 1; kind <= game::tables::jewelMachineMaxNum; ++kind) {
                     held += record.jewels(kind);
                 }
                 return held;
             };
             EXPECT_EQ(jewels(), 3);
             EXPECT_GE(ann.record().jewels(3), 1);
             ann.restart();
             EXPECT_EQ(jewels(), 3) << "credited once";
         }},
    };
    for (const Event& event : events) {
        support::endAtEveryWrite(event);
    }
}

} // namespace
