/*
 * Checks how experience turns into levels and how each level pays its reward. The tests add
 * experience through the game root, settle, and compare the level, Gold and Cash in the player's
 * server record, while popups are closed, replaced or already open.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;

struct Levels : testing::Test {
    static void gain(support::Player& player, Amount exp) {
        player.root().experience.gameExpPlusProc(exp);
        player.settle();
    }

    support::World world;
};

TEST_F(Levels, RiseByOneWithEachAnsweredGain) {
    support::Player ann(world, {.exp = 40});
    ann.start();
    gain(ann, 9);
    EXPECT_FALSE(ann.root().popups.isOpen());

    // The first gain brings 49 to 600, enough for several levels, but each gain raises only one.
    // The last adds none, so three rewards of 1000 Gold and 10 Cash are due.
    for (const auto& [exp, level] : {std::pair{551, 2}, {1, 3}, {1, 4}, {1, 4}}) {
        gain(ann, exp);
        EXPECT_EQ(ann.record().level(), level);
    }
    ann.seconds(1);
    EXPECT_EQ(ann.record().gold(), 3000) << "a popup that the next one replaced still pays";
    EXPECT_EQ(ann.record().cash(), 30);
}

TEST_F(Levels, PayTheirRewardOnceWhateverBecomesOfThePopup) {
    const std::vector<std::function<void(support::Player&)>> fates{
        [](support::Player& player) { player.seconds(1); },
        [](support::Player& player) { player.root().popups.messageMCClose(); },
        [](support::Player& player) { player.root().popups.raiseCashShortage(Origin::None); },
    };
    for (const auto& fate : fates) {
        support::Player ann(world, {.level = 10, .exp = 13249});
        ann.start();
        gain(ann, 1);
        fate(ann);
        // The extra second and the second close give a reward that was already paid the chance to
        // be paid again; the totals must stay at one reward.
        ann.seconds(1);
        ann.root().popups.messageMCClose();
        ann.settle();
        EXPECT_EQ(ann.record().gold(), 2000);
        EXPECT_EQ(ann.record().cash(), 20);
    }
}

TEST_F(Levels, PayTheirRewardBehindTheConnectionErrorToo) {
    support::Player ann(world);
    ann.start();
    // The error popup is open before the level is reached, so the reward cannot depend on the
    // level-up popup being shown.
    ann.root().popups.messageMCOpen(PopupKind::ConnectionError);
    gain(ann, 50);
    EXPECT_EQ(ann.record().gold(), 1000);
}

TEST_F(Levels, EndAtTwenty) {
    support::Player ann(world, {.level = 19, .exp = 94000});
    ann.start();
    gain(ann, 300);
    // The first gain reaches level 20 at 94300. The second leaves both level and experience as
    // they are.
    gain(ann, 300);
    EXPECT_EQ(ann.record().level(), 20);
    EXPECT_EQ(ann.record().exp(), 94300);
}

TEST_F(Levels, AreNotRaisedByTheLoadNorBeyondWhatTheExperienceDeserves) {
    support::Player ann(world, {.exp = 600});
    support::Player bo(world, {.level = 5, .exp = 0});
    ann.start();
    bo.start();
    // One point is far too little for level 6, and it must not lower the level to what the
    // experience is worth either.
    gain(bo, 1);
    EXPECT_EQ(ann.record().level(), 1);
    EXPECT_EQ(bo.record().level(), 5);
}

} // namespace
