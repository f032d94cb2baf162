#include "Newcomer.h"

#include "backend/GameServer.h"

namespace {

using support::World;
using tutorial::Newcomer;
using tutorial::Visit;
using tutorial::visits;

TEST(WalkThrough, ANewPlayerFollowsEveryChapterToItsEndAndKeepsWhatItGives) {
    for (const char* language : support::languages) {
        World world({.residents = backend::usualResidentCount});
        Newcomer player(world, support::EmptyDevice{language});
        player.arrive();

        player.followChapter();
        const game::MiningRun& run = player.root().screens.mining().run();
        const game::Prize& prize = run.prize();
        const int boxGold = run.tally().boxGetNum > 0 && !prize.piece ? prize.bonusGetNum : 0;
        EXPECT_EQ(player.record().gold(), 10000 + boxGold);
        EXPECT_EQ(player.record().cash(), 100 + 1 + 1) << "the grant, the practice bonus and the complete catch";
        EXPECT_EQ(player.record().minerals(1), 1) << "six caught, and five in machine 1";
        EXPECT_TRUE(player.root().countdowns.craft(1).running());
        EXPECT_FALSE(player.root().countdowns.mineCooldown(1).running()) << "the practice run cools nothing";
        EXPECT_FALSE(player.root().popups.isOpen());
        const int jewel1 = player.record().jewels(1);

        for (const Visit& visit : visits) {
            player.toTown();
            player.tapWhenReady(visit.control);
            player.followChapter();
            EXPECT_TRUE(player.root().store.chapterDone(visit.chapter)) << static_cast<int>(visit.chapter);
            if (visit.chapter == game::Chapter::Steal) {
                for (int kind = 1; kind <= 3; ++kind) {
                    EXPECT_EQ(player.record().jewels(kind), (kind == 1 ? jewel1 : 0) + 1) << kind;
                }
                EXPECT_FALSE(player.root().countdowns.stealCooldown().running());
            }
            if (visit.chapter == game::Chapter::BuyList) {
                EXPECT_EQ(player.record().jewels(1), jewel1 + 1 + 50);
            }
            if (visit.chapter == game::Chapter::Level) {
                player.back();
                player.frames(30);
            } else {
                player.leave();
            }
        }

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

} // namespace
