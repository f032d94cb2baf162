#include "backend/GameServer.h"
#include "backend/Record.h"
#include "social/Market.h"
#include "support/WireRecord.h"
#include "tutorial/Newcomer.h"
#include "vault/Thief.h"

#include <gmock/gmock.h>

namespace {

using game::Chapter;
using game::ScreenId;
using support::Player;
using support::screenOf;
using support::ServerRecord;
using support::World;
using tutorial::Newcomer;

/// What the top bar shows, as it shows it.
struct TopBar {
    std::string gold;
    std::string cash;
    int level;

    bool operator==(const TopBar&) const = default;
};

TopBar topBarOf(Player& player) {
    return {player.text("mc_mainui.txt_gold"), player.text("mc_mainui.txt_cash"), player.state("mc_mainui.mc_level")};
}

/// Every field that the server keeps of the player against the game's own copy.
void expectServerHasTheGamesRecord(Player& player, std::string_view when) {
    SCOPED_TRACE(when);
    player.settle();
    const game::PlayerRecord& ours = player.root().record;
    std::map<std::string, std::string> expected{{"uid", std::to_string(ours.quorvelGameUserNum)},
                                                {"skey", ours.quorvelGameUserKey},
                                                {"nick", ours.quorvelGameNickName}};
    for (const auto& fields : {support::wireFields(ours), support::wireEndTimes(ours)}) {
        expected.insert(fields.begin(), fields.end());
    }
    const ServerRecord theirs = player.record();
    std::size_t compared = 0;
    for (const char* section : {"info", "data", "time", "item"}) {
        for (const auto& [field, value] : *theirs.answer[section][0].object()) {
            // The server has the list, but nothing in the game makes a scarf.
            if (field == "costumeScarfHoldInfoArray") {
                continue;
            }
            ASSERT_TRUE(expected.contains(field)) << "the game keeps no " << field;
            EXPECT_EQ(value.text(), expected[field]) << field;
            ++compared;
        }
    }
    EXPECT_EQ(compared, expected.size());
}

/// The keys of the device's store that a restart must find as they were.
constexpr auto keptKeys = std::to_array<std::string_view>({
    "quorvelGameUserKey",
    "gameLanguage",
    "quorvelGameTutorialArray",
    "paidMissionSet",
    "openSafeProgressTimeInfo",
    "isDailyBonusNum",
    "quorvelGameMissionHelpNum",
    "quorvelGameJewelStealDoneUserArray",
});

std::map<std::string_view, std::string> keptValues(Player& player) {
    std::map<std::string_view, std::string> values;
    for (const std::string_view key : keptKeys) {
        values[key] = player.store().get(key).dump();
    }
    return values;
}

/// A run by the scripted miner in the area, from the town to the result page; the run, for its tally.
const game::MiningRun& mine(Player& player, int area) {
    if (screenOf(player) != ScreenId::MineAreas) {
        market::enterBuilding(player, "btn_menu2", ScreenId::MineAreas);
    }
    player.tapWhenReady("mc_minearea" + std::to_string(area));
    player.tapWhenReady("btn_go");
    player.playMiningRun();
    player.waitFor("btn_craftgo");
    player.settle();
    return player.root().screens.mining().run();
}

/// One player, Ann, from a device on which the game has never run through all that the game offers, by touch; Bob
/// has a vault to crack. Each phase begins in the town, checks the amounts that the game's rules give, and ends with
/// the server's record equal to the game's.
class Journey {
public:
    explicit Journey(const std::string& language)
        : ann(world, support::EmptyDevice{language}),
          bob(world, {.nickname = "Bob", .language = language, .password = "37", .jewels = {0, 4, 4, 4}}) {}

    /// The account, through the intro, and every chapter of the tutorial.
    void followTheTutorial() {
        ann.arrive();
        ann.followChapter();
        visitEveryBuilding([this] { ann.followChapter(); });
        ASSERT_FALSE(ann.inTutorial());
        for (int chapter = 1; chapter <= game::chapterCount; ++chapter) {
            EXPECT_TRUE(ann.root().store.chapterDone(Chapter{chapter})) << chapter;
        }
        expectServerHasTheGamesRecord(ann, "after the tutorial");
    }

    /// A run in area 1: its minerals go to the vault, a perfect run pays 1 Cash and the bonus box what it held. Then to
    /// the machines, where whatever the tutorial set going is collected, and a new craft is started, waited for and
    /// collected.
    void mineAndCraft() {
        const ServerRecord taught = ann.record();
        const game::MiningRun& run = mine(ann, 1);
        const game::Prize prize = run.prize();
        const bool boxOfGold = run.tally().boxGetNum && !prize.piece;
        const int caught = run.tally().gemCheckNum;
        ASSERT_GE(caught, game::tables::kinds[1].mineralsPerCraft);
        EXPECT_EQ(ann.record().minerals(1), taught.minerals(1) + caught);
        EXPECT_EQ(ann.record().cash(), taught.cash() + (run.perfect() ? 1 : 0));
        EXPECT_EQ(ann.record().gold(), taught.gold() + (boxOfGold ? prize.bonusGetNum : 0));
        EXPECT_TRUE(ann.root().countdowns.mineCooldown(1).running());
        expectServerHasTheGamesRecord(ann, "after the first run");
        const ServerRecord mined = ann.record();

        ann.tap("btn_craftgo");
        ann.waitFor("btn_get1");
        ann.frames(10);
        int jewels = mined.jewels(1);
        if (!ann.root().countdowns.craft(1).idle()) {
            world.skipSeconds(ann.root().countdowns.craft(1).count());
            ann.tap("btn_get1");
            ann.frames(20);
            ++jewels;
        }
        ASSERT_TRUE(ann.root().countdowns.craft(1).idle());
        const int craftTime = game::tables::jewelCraftTime(1, 1);
        const std::string craftEnd = world.endTime(craftTime);
        ann.tap("btn_get1");
        ann.frames(5);
        ann.settle();
        ASSERT_TRUE(ann.root().countdowns.craft(1).running());
        EXPECT_EQ(ann.record().minerals(1), mined.minerals(1) - game::tables::kinds[1].mineralsPerCraft);
        EXPECT_EQ(ann.record().entry("quorvelGameCraftTimeInfo", 1), craftEnd);
        world.skipSeconds(craftTime);
        EXPECT_TRUE(ann.root().countdowns.craft(1).finished());
        ann.tap("btn_get1");
        ann.frames(20);
        ann.settle();
        EXPECT_EQ(ann.record().jewels(1), jewels + 1);
        EXPECT_TRUE(ann.root().countdowns.craft(1).idle());
        ann.back();
        ann.frames(30);
        expectServerHasTheGamesRecord(ann, "after crafting");
    }

    /// Two of the missions that the tutorial dealt, each five copper jewels for experience and Gold; the second reaches
    /// level 2, whose reward is taken from its popup.
    void deliverMissionsToTheNextLevel() {
        const ServerRecord crafted = ann.record();
        ASSERT_EQ(crafted.level(), 1);
        market::enterBuilding(ann, "btn_menu9", ScreenId::Missions);
        ann.waitFor("mc_advice");
        const game::tables::Kind& copper = game::tables::kinds[1];
        const int perMission = game::tables::missionJewelCount(1);
        for (int slot = 1; slot <= 2; ++slot) {
            ASSERT_EQ(ann.root().visit.missions[slot].typ, 1);
            ann.tap("btn_blank" + std::to_string(slot));
            ann.tap("btn_ok");
            ann.waitUntil([&] { return ann.shown("mc_advice") || ann.root().popups.isOpen(); }, "the delivery");
            ann.settle();
        }
        const int missionExp = 2 * perMission * copper.missionRewardExp;
        const int missionGold = 2 * perMission * copper.missionRewardGold;
        const game::tables::Level& reached = game::tables::levels[2];
        ASSERT_GE(crafted.exp() + missionExp, reached.exp);
        ann.waitUntil([&] { return ann.root().popups.shows(game::PopupKind::LevelUp); }, "the level-up");
        EXPECT_EQ(ann.text("txt_gold7"), std::to_string(reached.rewardGold));
        EXPECT_EQ(ann.text("txt_cash7"), std::to_string(reached.rewardCash));
        ann.tapWhenReady("btn_yes7");
        ann.settle();
        EXPECT_EQ(ann.record().level(), 2);
        EXPECT_EQ(ann.record().exp(), crafted.exp() + missionExp);
        EXPECT_EQ(ann.record().jewels(1), crafted.jewels(1) - 2 * perMission);
        EXPECT_EQ(ann.record().gold(), crafted.gold() + missionGold + reached.rewardGold);
        EXPECT_EQ(ann.record().cash(), crafted.cash() + reached.rewardCash);
        ann.tapWhenReady("btn_x9");
        expectServerHasTheGamesRecord(ann, "after the missions");
    }

    /// Five copper jewels on the own stand at their worth, which a resident buys within some minutes; the takings are
    /// collected from the box.
    void sellABox() {
        const ServerRecord helped = ann.record();
        market::enterBuilding(ann, "btn_menu7", ScreenId::SaleStand);
        ann.waitFor(market::box(1));
        int slot = 1;
        while (ann.state(market::box(slot)) != market::empty) {
            ASSERT_LT(++slot, protocol::saleBoxCount);
        }
        market::openPage(ann, slot);
        ann.tap("btn_blank1");
        const int count = game::tables::jewelSaleMinNum;
        const int price = count * game::tables::jewelPrice(1, 1);
        EXPECT_EQ(ann.text("mc_jewelsalepopup.txt_price"), std::to_string(price));
        ann.tap("btn_sale");
        ann.settle();
        ASSERT_EQ(ann.state(market::box(slot)), market::onSale);
        EXPECT_EQ(ann.record().jewels(1), helped.jewels(1) - count);
        for (int minute = 0; minute < 15 && ann.state(market::box(slot)) != market::sold; ++minute) {
            world.skipSeconds(60);
            ann.tapWhenReady("btn_x7");
            market::enterBuilding(ann, "btn_menu7", ScreenId::SaleStand);
            ann.waitFor(market::box(slot));
            ann.settle();
        }
        ASSERT_EQ(ann.state(market::box(slot)), market::sold);
        market::trade(ann, slot);
        ann.seconds(1);
        EXPECT_EQ(ann.state(market::box(slot)), market::empty);
        EXPECT_EQ(ann.record().gold(), helped.gold() + price);
        EXPECT_EQ(ann.record().jewels(1), helped.jewels(1) - count);
        ann.tapWhenReady("btn_x7");
        expectServerHasTheGamesRecord(ann, "after the sale");
    }

    /// Bob's vault, found by his number on the steal list and cracked with his password; one jewel of each of three
    /// kinds is taken.
    void robBob() {
        const ServerRecord sold = ann.record();
        ASSERT_EQ(ann.root().record.held(game::VaultItem::DoubleLoot), 0);
        support::openStealList(ann);
        support::lookUp(ann, bob.uid());
        support::crack(ann, "37");
        for (const char* jewel : {"mc_jewelok2", "mc_jewelok3", "mc_jewelok4"}) {
            ann.tapWhenReady(jewel);
        }
        // Now and then a special box adds a pick, for a material or 1 Cash.
        const bool special = ann.shown("mc_specialbox");
        if (special) {
            ann.tap("mc_specialbox");
        }
        ann.tapWhenReady("btn_x4");
        ann.settle();
        EXPECT_EQ(screenOf(ann), ScreenId::StealList);
        EXPECT_TRUE(support::coolingDown(ann));
        const ServerRecord looted = ann.record();
        int extras = looted.cash() - sold.cash();
        for (int kind = 1; kind <= game::tables::materialMaxNum; ++kind) {
            EXPECT_EQ(looted.jewels(kind), sold.jewels(kind) + (kind >= 2 && kind <= 4 ? 1 : 0)) << kind;
            extras += looted.materials(kind) - sold.materials(kind);
        }
        EXPECT_EQ(extras, special ? 1 : 0);
        for (int kind = 1; kind <= 4; ++kind) {
            EXPECT_EQ(bob.record().jewels(kind), kind > 1 ? 4 : 0) << "a theft takes nothing from the vault";
        }
        ann.back();
        ann.frames(30);
        expectServerHasTheGamesRecord(ann, "after the steal");
    }

    /// Area 2, with the materials that are missing bought one by one for Cash; a run there, and its minerals into
    /// machine 2, whose craft is left running.
    void openAndMineArea2() {
        const ServerRecord robbed = ann.record();
        market::enterBuilding(ann, "btn_menu2", ScreenId::MineAreas);
        ann.tapWhenReady("btn_unlock");
        ann.waitFor("mc_mineunlockpupup.txt_needlevel");
        const game::tables::Recipe& recipe = game::tables::areaUnlocks[1].recipe;
        int bought = 0;
        for (int row = 2; row <= 4; ++row) {
            const std::string buy = "mc_mineunlockpupup.btn_mbuy1_" + std::to_string(row);
            for (int piece = 0; piece < recipe.ofEachMaterial && ann.shown(buy); ++piece) {
                ann.press(buy);
                ann.release();
                ann.frames(10);
                ann.settle();
                ++bought;
            }
        }
        ann.tapWhenReady("mc_mineunlockpupup.btn_unlock");
        ann.waitWhileShown("txt_needlevel");
        ann.settle();
        EXPECT_EQ(ann.record().machineLevel(2), 1);
        EXPECT_EQ(ann.record().gold(), robbed.gold() - recipe.gold);
        EXPECT_EQ(ann.record().jewels(1), robbed.jewels(1) - recipe.jewels);
        int missing = 0;
        int spent = 0;
        for (int material = 1; material <= 3; ++material) {
            const int lacking = std::max(recipe.ofEachMaterial - robbed.materials(material), 0);
            missing += lacking;
            spent += lacking * game::tables::cashPrice(game::Piece::material(material));
            EXPECT_EQ(ann.record().materials(material), std::max(robbed.materials(material) - recipe.ofEachMaterial, 0))
                << material;
        }
        EXPECT_EQ(bought, missing) << "one press buys one piece";
        EXPECT_EQ(ann.record().cash(), robbed.cash() - spent);
        expectServerHasTheGamesRecord(ann, "after the unlock");

        const game::MiningRun& run = mine(ann, 2);
        ASSERT_GE(run.tally().gemCheckNum, game::tables::kinds[2].mineralsPerCraft);
        EXPECT_EQ(ann.record().minerals(2), robbed.minerals(2) + run.tally().gemCheckNum);
        ann.tap("btn_craftgo");
        ann.waitFor("btn_get2");
        ann.frames(10);
        ann.tap("btn_get2");
        ann.frames(5);
        ann.settle();
        ASSERT_TRUE(ann.root().countdowns.craft(2).running());
        ann.back();
        ann.frames(30);
        expectServerHasTheGamesRecord(ann, "before the restart");
    }

    /// All is as it was; no chapter opens again, and the craft that ran through the restart hands its jewel over.
    void restartAndFindItAll() {
        const game::PlayerRecord before = ann.root().record;
        const TopBar shown = topBarOf(ann);
        const auto stored = keptValues(ann);
        ann.restart();
        ann.frames(30);
        EXPECT_FALSE(ann.inTutorial());
        EXPECT_TRUE(ann.root().record == before);
        EXPECT_EQ(keptValues(ann), stored);
        EXPECT_TRUE(ann.root().store.robbedToday(bob.uid()));
        EXPECT_TRUE(support::coolingDown(ann));
        EXPECT_TRUE(ann.root().countdowns.craft(2).running());
        EXPECT_EQ(topBarOf(ann), shown);
        expectServerHasTheGamesRecord(ann, "after the restart");

        visitEveryBuilding([this] {
            ann.seconds(2);
            ann.settle();
            EXPECT_FALSE(ann.inTutorial());
        });
        const ServerRecord visited = ann.record();
        ann.tap("btn_switch1");
        ann.frames(10);
        EXPECT_TRUE(ann.shown("mc_crafttimer2"));
        EXPECT_EQ(ann.label("btn_get2"), "crafting");
        world.skipSeconds(ann.root().countdowns.craft(2).count());
        EXPECT_EQ(ann.label("btn_get2"), "finished");
        ann.tap("btn_get2");
        ann.frames(20);
        ann.settle();
        EXPECT_EQ(ann.record().jewels(2), visited.jewels(2) + 1);
        expectServerHasTheGamesRecord(ann, "at the end");
    }

private:
    /// Enters each building that has a chapter, does what is asked there, and goes back to the town.
    void visitEveryBuilding(const std::function<void()>& there) {
        for (const tutorial::Visit& visit : tutorial::visits) {
            SCOPED_TRACE(visit.control);
            ann.toTown();
            ann.tapWhenReady(visit.control);
            there();
            if (visit.chapter == Chapter::Level) {
                ann.back();
                ann.frames(30);
            } else {
                ann.leave();
            }
        }
        ann.toTown();
    }

    World world{{.residents = backend::usualResidentCount}};
    Newcomer ann;
    Player bob;
};

TEST(Journey, FromAnEmptyDeviceThroughTheWholeGameByTouchAloneAndBackAfterARestart) {
    for (const char* language : support::languages) {
        SCOPED_TRACE(language);
        Journey journey(language);
        ASSERT_NO_FATAL_FAILURE(journey.followTheTutorial());
        ASSERT_NO_FATAL_FAILURE(journey.mineAndCraft());
        ASSERT_NO_FATAL_FAILURE(journey.deliverMissionsToTheNextLevel());
        ASSERT_NO_FATAL_FAILURE(journey.sellABox());
        ASSERT_NO_FATAL_FAILURE(journey.robBob());
        ASSERT_NO_FATAL_FAILURE(journey.openAndMineArea2());
        ASSERT_NO_FATAL_FAILURE(journey.restartAndFindItAll());
    }
}

} // namespace
