/*
 * Checks what the game keeps on the device between launches: settings, tutorial chapters, the
 * day's counters and work that still waits for the server. Tests either write raw values into
 * ann.store() before the game is launched or save through root().store, then launch or restart and
 * look at what was read back. Unreadable values give way to defaults or are skipped, and waiting
 * work is settled against the server's record once.
 */
#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using platform::Json;

struct DeviceStore : testing::Test {
    support::World world;
};

TEST_F(DeviceStore, StaysEmptyOnAFirstLaunchAndFollowsTheDevicesLanguage) {
    // French stands for a language the game does not have: it gets the English word.
    for (const auto& [language, word] : {std::pair{"ko", "예"}, {"en", "Yes"}, {"fr", "Yes"}}) {
        support::Player ann(world, support::EmptyDevice{language});
        ann.launch();
        ann.frames(2);
        EXPECT_TRUE(ann.store().empty());
        EXPECT_EQ(ann.root().say({"예", "Yes"}), word);
        EXPECT_TRUE(ann.network().sent().empty());
    }
}

TEST_F(DeviceStore, KeepsSettingsAndChaptersOverARestart) {
    support::Player ann(world, {.chaptersLeft = {3, 4}});
    ann.start();
    ann.root().store.saveIsLanguage("ko");
    EXPECT_TRUE(ann.stage().korean());
    ann.root().store.saveIsQVSoundNum(false);
    ann.root().store.saveIsTutorialArray(Chapter::Steal);
    // Ten flags kept as text. Chapters 3 and 4, counted from 1, start as "0"; saving Steal sets
    // the fourth, so the only "0" left is the third, which is Vault.
    EXPECT_EQ(ann.store().get("quorvelGameTutorialArray").dump(), R"(["1","1","0","1","1","1","1","1","1","1"])");

    ann.restart();
    EXPECT_TRUE(ann.stage().korean());
    EXPECT_FALSE(ann.root().store.isQVSoundNum);
    EXPECT_TRUE(ann.root().store.chapterDone(Chapter::Steal));
    EXPECT_FALSE(ann.root().store.chapterDone(Chapter::Vault));
}

TEST_F(DeviceStore, GivesMissingAndDamagedKeysTheirDefaults) {
    support::Player ann(world, support::EmptyDevice{});
    ann.store().set("adverCountNum", 4);
    // Four kinds of damage follow: a negative count, a word for a switch, a number for an array
    // and an array that is too short. The valid 4 above must survive beside them.
    ann.store().set("bannerClickCountNum", -1);
    ann.store().set("isQVSoundNum", "loud");
    ann.store().set("hotplaceTimeInfoArray", 7);
    ann.store().set("quorvelGameTutorialArray", Json::Array{"1"});
    ann.launch();

    const LocalStore& store = ann.root().store;
    EXPECT_EQ(store.adverCountNum, 4);
    EXPECT_EQ(store.bannerClickCountNum, 0);
    EXPECT_TRUE(store.isQVSoundNum);
    // The one entry of the short array is kept, and a chapter beyond its end counts as not done.
    EXPECT_TRUE(store.chapterDone(Chapter::Welcome));
    EXPECT_FALSE(store.chapterDone(Chapter::HotPlace));
    // The default is written back too, so the store itself holds a well-formed array again.
    EXPECT_EQ(ann.store().get("hotplaceTimeInfoArray").dump(), R"(["","",""])");
    EXPECT_EQ(ann.store().get("isSaveDateString").text(), "0");
}

TEST_F(DeviceStore, SettlesWhatWaitedForTheServerAndLeavesOutWhatItCannotRead) {
    support::Player ann(world, {.gold = 10});
    const std::string uid = std::to_string(ann.uid());
    const Json goldGain = Json::Object{{"key", "earlier-1"},
                                       {"path", "/Steal/func_No3"},
                                       {"form", Json::Array{Json::Array{"uid", uid}, Json::Array{"gd", "5"}}}};
    // Only goldGain is usable. The others are a bare string, an object whose key is a number and
    // which has no path or form, and one with an unknown path and a number for its form.
    ann.store().set("outbox", Json::Array{"torn", Json::Object{{"key", 7}}, goldGain,
                                          Json::Object{{"key", "earlier-2"}, {"path", "/nowhere"}, {"form", 1}}});
    ann.store().set("pendingCharges", Json::Object{{"charges", Json::Array{Json::Object{{"charge", 99}}}}});
    // Of these only "2" is a level to be paid, and it counts although it is text; 0 and 99 are
    // left out.
    ann.store().set("pendingLevels", Json::Object{{"unpaid", Json::Array{0, 99, "2"}}});
    // Jewel 2 is credited; 99, "x" and a cash entry that is a word are passed over.
    ann.store().set("pickedLoot", Json::Object{{"jewels", Json::Array{2, 99, "x"}}, {"cash", "yes"}});
    ann.start();

    EXPECT_TRUE(ann.root().outbox.empty());
    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.gold(), 10 + 5 + 1000) << "the gain, and the reward of level 2";
    EXPECT_EQ(record.cash(), 10);
    EXPECT_EQ(record.jewels(2), 1);
    EXPECT_EQ(ann.root().record.quorvelGameGoldNum, record.gold());
    // A second launch must find nothing left to settle, or the 5 and the 1000 would be paid again.
    ann.restart();
    EXPECT_EQ(ann.record().gold(), 1015) << "settled once";
}

TEST_F(DeviceStore, ClearsTodaysCountersAtTheFirstLaunchOfAnotherServerDay) {
    support::Player ann(world);
    ann.start();
    ann.root().store.saveIsAdverCountNum(2);
    ann.root().store.saveIsBannerClickCountNum(3);
    ann.root().store.saveIsMissionHelpNum();
    ann.root().store.saveIsJewelStealDoneUserArray(77);
    const auto counters = [&] {
        const LocalStore& store = ann.root().store;
        return std::tuple(store.isDailyBonusNum, store.adverCountNum, store.bannerClickCountNum,
                          store.quorvelGameMissionHelpNum, store.robbedToday(77));
    };

    // An hour later it is still the same server day, so every counter keeps its value.
    ann.restart(3600);
    EXPECT_EQ(counters(), std::tuple(true, 2, 3, 1, true));

    // The device's clock still shows the old day.
    ann.network().rewrite(support::Request::DataLoad,
                          [](std::string& body) { body.replace(body.find("2025-03-10"), 10, "2025-03-09"); });
    // The rewritten answer names the day before, not the day after: a day that differs is enough
    // to clear the counters.
    ann.restart();
    EXPECT_EQ(counters(), std::tuple(false, 0, 0, 0, false));
    EXPECT_EQ(ann.store().get("isSaveDateString").text(), "20250309");
}

} // namespace
