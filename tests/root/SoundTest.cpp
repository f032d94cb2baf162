#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;

struct Sounds : testing::Test {
    Sounds() { ann.start(); }

    support::World world;
    support::Player ann{world};
};

TEST_F(Sounds, PlayOnlyWhileTheSettingIsOn) {
    Sound& sound = ann.root().sound;
    for (const Effect effect :
         {Effect::LevelUp, Effect::TitleStart, Effect::Upgrade, Effect::LandObstacle, Effect::Bomb}) {
        sound.gameEffectSound(effect);
    }
    EXPECT_THAT(ann.sounds(), testing::ElementsAre("efs_47", "efs_3_1", "efs_6_1", "efs_9_1", "efs_18_1"));

    sound.switchSound(false);
    sound.gameEffectSound(Effect::Press);
    ann.pause();
    ann.resume();
    EXPECT_THAT(ann.sounds(), testing::IsEmpty());
    EXPECT_EQ(ann.track(), "");

    sound.switchSound(true);
    EXPECT_EQ(ann.track(), "bgs_1");
}

TEST_F(Sounds, TheScreensMusicRestsInTheBackground) {
    ann.root().screens.menuMCOpen2(ScreenId::Level);
    ann.pause();
    EXPECT_EQ(ann.track(), "");
    ann.resume();
    EXPECT_EQ(ann.track(), "bgs_1");

    ann.root().screens.menuProc(ScreenId::Shop);
    ann.pause();
    ann.resume();
    EXPECT_EQ(ann.track(), "");
}

TEST_F(Sounds, MusicAskedForInTheBackgroundWaitsForTheReturn) {
    ann.pause();
    ann.root().screens.menuProc(ScreenId::MainMap);
    EXPECT_EQ(ann.track(), "");
    ann.resume();
    EXPECT_EQ(ann.track(), "bgs_1");
}

TEST_F(Sounds, TheTutorialKeepsItsMusicThroughAPause) {
    ann.root().flags.isTutorialModeNum = true;
    ann.pause();
    EXPECT_EQ(ann.track(), "bgs_1");
}

} // namespace
