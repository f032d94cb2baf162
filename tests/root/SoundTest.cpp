/*
 * Checks which effects and tracks are asked for, and when music falls silent and returns. The
 * tests call Sound directly or switch screens, then compare file names from sounds(), which
 * empties its list on reading, and from track(), which is empty when no music plays. The setting,
 * the current screen, the tutorial flag and a pause all bear on the result.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace {

using namespace game;

struct Sounds : testing::Test {
    // The constructor's body runs after all members are initialised, so ann is ready here although
    // she is declared further down.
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

TEST_F(Sounds, EveryEffectAndTrackHasItsFile) {
    Sound& sound = ann.root().sound;
    for (int number = 1; number <= 48; ++number) {
        sound.gameEffectSound(static_cast<Effect>(number));
    }
    // These four effects have two files each, and a second play picks the other one. That gives 48
    // first plays, 4 second ones and 4 tracks, so 56 different names; a repeated file would make
    // the set smaller.
    for (const Effect second : {Effect::TitleStart, Effect::Upgrade, Effect::LandObstacle, Effect::Bomb}) {
        sound.gameEffectSound(second);
    }
    std::vector<std::string> names = ann.sounds();
    for (const Track track : {Track::MainMap, Track::MiningRun, Track::PasswordGame, Track::HotPlace}) {
        sound.gameBgSoundPlay(track);
        names.push_back(ann.track());
    }

    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 56);
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::is_regular_file(app::assetFolder() + "/sounds/" + name + ".ogg")) << name;
    }
}

TEST_F(Sounds, TheScreensMusicRestsInTheBackground) {
    ann.root().screens.menuMCOpen2(ScreenId::Level);
    ann.pause();
    EXPECT_EQ(ann.track(), "");
    ann.resume();
    EXPECT_EQ(ann.track(), "bgs_1");

    // The shop has no music of its own, so the return must not bring back the main map's track.
    ann.root().screens.menuProc(ScreenId::Shop);
    ann.pause();
    ann.resume();
    EXPECT_EQ(ann.track(), "");
}

TEST_F(Sounds, MusicAskedForInTheBackgroundWaitsForTheReturn) {
    ann.pause();
    // The request for music arrives during the pause: it has to stay silent now, yet not be
    // forgotten on resume.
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
