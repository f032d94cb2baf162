#include "Newcomer.h"

#include "backend/GameServer.h"

#include <functional>
#include <vector>

namespace {

using platform::Rect;
using support::World;
using tutorial::Newcomer;
using tutorial::Visit;
using tutorial::visits;

/// Plays the first chapter and then every later one from the town, as a new player does; `closed` runs as each ends.
void playEveryChapter(Newcomer& player, const std::function<void(game::Chapter)>& closed) {
    player.arrive();
    player.followChapter();
    closed(game::Chapter::FirstCraft);
    for (const Visit& visit : visits) {
        player.toTown();
        player.tapWhenReady(visit.control);
        player.followChapter();
        closed(visit.chapter);
        if (visit.chapter == game::Chapter::Level) {
            player.back();
            player.frames(30);
        } else {
            player.leave();
        }
    }
}

TEST(WalkThrough, ANewPlayerFollowsEveryChapterToItsEndAndKeepsWhatItGives) {
    for (const char* language : support::languages) {
        World world({.residents = backend::usualResidentCount});
        Newcomer player(world, support::EmptyDevice{language});
        int boxGold = 0;
        int jewel1 = 0;
        playEveryChapter(player, [&](game::Chapter chapter) {
            EXPECT_TRUE(player.root().store.chapterDone(chapter)) << static_cast<int>(chapter);
            if (chapter == game::Chapter::FirstCraft) {
                const game::MiningRun& run = player.root().screens.mining().run();
                const game::Prize& prize = run.prize();
                boxGold = run.tally().boxGetNum > 0 && !prize.piece ? prize.bonusGetNum : 0;
                EXPECT_EQ(player.record().gold(), 10000 + boxGold);
                EXPECT_EQ(player.record().cash(), 100 + 1 + 1)
                    << "the grant, the practice bonus and the complete catch";
                EXPECT_EQ(player.record().minerals(1), 1) << "six caught, and five in machine 1";
                EXPECT_TRUE(player.root().countdowns.craft(1).running());
                EXPECT_FALSE(player.root().countdowns.mineCooldown(1).running()) << "the practice run cools nothing";
                EXPECT_FALSE(player.root().popups.isOpen());
                jewel1 = player.record().jewels(1);
            }
            if (chapter == game::Chapter::Steal) {
                for (int kind = 1; kind <= 3; ++kind) {
                    EXPECT_EQ(player.record().jewels(kind), (kind == 1 ? jewel1 : 0) + 1) << kind;
                }
                EXPECT_FALSE(player.root().countdowns.stealCooldown().running());
            }
            if (chapter == game::Chapter::BuyList) {
                EXPECT_EQ(player.record().jewels(1), jewel1 + 1 + 50);
            }
        });

        EXPECT_EQ(player.steps.size(), game::stepCount) << "every step was looked at";
        EXPECT_EQ(player.record().gold(), 10000 + boxGold) << "the staged purchase is free";
        EXPECT_EQ(player.record().cash(), 102);
        EXPECT_EQ(player.record().jewels(2), 1);
        EXPECT_EQ(player.record().jewels(3), 1);
        EXPECT_FALSE(player.root().countdowns.stealCooldown().running());

        player.restart();
        player.frames(30);
        EXPECT_FALSE(player.inTutorial());
    }
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// What some steps talk about: lit, and with more that the bubble and its miner must leave in view.
struct Topic {
    int step;
    std::vector<const char*> lit;
    std::vector<const char*> alsoInView;
};
const std::vector<Topic> topics{
    {6, {"mc_unlockbubble", "mc_minearea2"}, {}},
    {12, {"btn_craftgo", "btn_minego"}, {}},
    {19, {"mc_upgradeprice1", "mc_subpopup1_1", "mc_subpopup1_2", "mc_subpopup1_3", "mc_subpopup1_4"}, {}},
    {20, {"btn_x1"}, {"btn_mbuy1_1", "btn_mbuy1_2", "btn_mbuy1_3", "btn_mbuy1_4"}},
    {23, {"btn_vaultpwchange", "btn_vaultupgrade"}, {}},
    {31, {"mc_item1", "mc_item2", "mc_item3"}, {}},
    {60, {"mc_costumedpclip1"}, {}},
    {62, {"btn_menu1", "btn_menu2", "btn_menu3"}, {}},
    {63, {"mc_icon1"}, {"btn_menu1", "btn_menu2", "btn_menu3"}},
};

TEST(WalkThrough, EveryStepLightsWhatItTalksAboutAndKeepsItsBubbleOffIt) {
    for (const char* language : support::languages) {
        SCOPED_TRACE(language);
        World world({.residents = backend::usualResidentCount});
        Newcomer player(world, support::EmptyDevice{language});
        player.atEachStep = [&](int step) {
            SCOPED_TRACE("step " + std::to_string(step));
            if (!player.shown("mc_tutoloadclip.mc_bubble")) {
                return;
            }
            const Rect bubble = player.element("mc_tutoloadclip.mc_bubble").bounds();
            const bool lights = player.shown("mc_tutoloadclip.mc_frame");
            const Rect frame = lights ? player.element("mc_tutoloadclip.mc_frame").bounds() : Rect{};
            for (const char* part : {"mc_bubble.txt_exp", "mc_bubble.btn_next"}) {
                const std::string path = std::string("mc_tutoloadclip.") + part;
                EXPECT_FALSE(lights && player.shown(path) && player.element(path).bounds().overlaps(frame))
                    << part << " lies over what is lit";
            }
            const game::Step& shown = game::stepOf(step);
            EXPECT_EQ(lights, !shown.spot.empty() || !shown.about.front().empty()) << "what the step is about shows";
            const auto found = std::ranges::find(topics, step, &Topic::step);
            if (found == topics.end()) {
                return;
            }
            for (const char* path : found->lit) {
                EXPECT_TRUE(within(player.element(path).bounds(), frame)) << path << " is lit";
                EXPECT_FALSE(bubble.overlaps(player.element(path).bounds())) << path << " is in view";
            }
            for (const char* path : found->alsoInView) {
                EXPECT_FALSE(bubble.overlaps(player.element(path).bounds())) << path << " is in view";
            }
        };
        playEveryChapter(player, [](game::Chapter) {});
        EXPECT_EQ(player.steps.size(), game::stepCount);
    }
}

} // namespace
