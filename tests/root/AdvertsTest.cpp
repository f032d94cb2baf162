/*
 * Plays the advert clip and the banner through a simulated player and checks what an advert pays,
 * when it stays away and whether it lies over a control. Each test builds a World, puts a Player
 * with a prepared account or store into it, starts the game and taps elements by name. The three
 * behaviours in settings.adverts are assigned before start(); the second governs the full-screen
 * advert and the third the video. Payments are read back from record() or from the text on the
 * stage.
 */
#include "drive/Inspection.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using Behaviour = platform::HouseAds::Behaviour;

// The length of the viewing decides the payment: closing after 2 seconds earns nothing, after 6 it
// earns 1 Cash. The three frames run after the close, before the caller looks at the result.
void watchVideo(Player& player, int seconds) {
    player.tapWhenReady("mc_adclip");
    player.seconds(seconds);
    player.tap("btn_adclose");
    player.frames(3);
}

/// The controls in view that the banner lies over.
std::vector<std::string> controlsUnderTheBanner(Player& player) {
    const platform::Element& banner = player.element("mc_adbanner");
    std::vector<std::string> covered;
    // A std::function rather than auto, because the lambda has to call itself by name.
    const std::function<void(const platform::Element&)> visit = [&](const platform::Element& element) {
        // Returning here skips the whole subtree, so neither the children of a hidden element nor
        // anything inside the banner can count as covered.
        if (!element.displayed() || &element == &banner) {
            return;
        }
        if (element.hasTouchHandler() && drive::viewOf(element).overlaps(banner.bounds())) {
            covered.push_back(element.name());
        }
        for (const platform::Element* child : element.children()) {
            visit(*child);
        }
    };
    visit(player.stage().root());
    return covered;
}

TEST(Adverts, TheBannerCoversNoControlWhereverItShows) {
    World world({.residents = 6});
    Player ann(world, {.level = 20, .machines = std::vector<int>(17, 1)});
    ann.start();
    // Both waits come before the check: the clip must be in view to be found under the banner, and
    // the banner must already have its place.
    ann.waitFor("mc_adclip");
    ann.waitFor("mc_adbanner");
    EXPECT_THAT(controlsUnderTheBanner(ann), testing::IsEmpty()) << "on the main map";

    ann.tap("btn_menu2");
    ann.waitFor("mc_minearea1");
    ann.waitFor("mc_adbanner");
    EXPECT_THAT(controlsUnderTheBanner(ann), testing::IsEmpty()) << "on the mine-area map";
}

TEST(Adverts, ReadWellInBothLanguages) {
    World world;
    for (const char* language : languages) {
        Player ann(world, Account{.language = language});
        ann.start();
        ann.tapWhenReady("mc_adclip");
        ann.seconds(2);
        ann.look("advert-video");
        ann.tap("btn_adclose");
        ann.tapWhenReady("btn_adbanner");
        ann.look("advert-banner-page");
        ann.tap("btn_adclose");

        Player bob(world, Account{.language = language});
        // With the video failing to load, the tap on the clip leads to the full-screen advert
        // instead.
        bob.settings.adverts = {Behaviour::Loads, Behaviour::Loads, Behaviour::FailsToLoad};
        bob.start();
        bob.tapWhenReady("mc_adclip");
        bob.waitFor("btn_adclose");
        bob.look("advert-full-screen");
    }
}

TEST(Adverts, AVideoPaysOneCashWhenWatchedToItsEndUpToTheDailyCap) {
    World world;
    // A stored count of 8 leaves room for two paid videos: the short viewing leaves the cash at 0,
    // the two long ones bring it to 2, and then the clip is gone.
    Player ann(world, {.store = {{"adverCountNum", 8}}});
    ann.start();
    EXPECT_EQ(ann.text("mc_adclip.txt_text"), "Watch the ad and get 1 Cash!");
    watchVideo(ann, 2);
    EXPECT_EQ(ann.record().cash(), 0);
    watchVideo(ann, 6);
    watchVideo(ann, 6);
    EXPECT_EQ(ann.text("mc_mainui.txt_cash"), "2");
    EXPECT_FALSE(ann.shown("mc_adclip"));

    ann.restart();
    EXPECT_FALSE(ann.shown("mc_adclip"));
    // A whole day later the clip is offered again, while the Cash already earned stays.
    ann.restart(24 * 60 * 60);
    EXPECT_TRUE(ann.shown("mc_adclip"));
    EXPECT_EQ(ann.record().cash(), 2);
}

TEST(Adverts, WithoutAVideoTheOfferIsGoldAndFromTheSeventhOnComesOncePerVisit) {
    for (const Behaviour fullScreen : {Behaviour::Loads, Behaviour::FailsToLoad}) {
        World world;
        Player ann(world, Account{.language = fullScreen == Behaviour::Loads ? "ko" : "en"});
        ann.settings.adverts = {Behaviour::Loads, fullScreen, Behaviour::FailsToLoad};
        ann.start();
        ann.look("gold-offer");
        for (int taken = 1; taken <= 10; ++taken) {
            ann.tapWhenReady("mc_adclip");
            // A full-screen advert that fails to load leaves nothing to close, yet the gold is
            // still paid.
            if (fullScreen == Behaviour::Loads) {
                ann.tapWhenReady("btn_adclose");
            }
            ann.frames(2);
            // After takes 1 to 6 the clip is back within two frames. From the 7th on it stays away
            // until the visit to mc_goldbuy and back. An assertion ends the test here, since the
            // next round taps the clip.
            ASSERT_EQ(ann.shown("mc_adclip"), taken < 7) << taken;
            ann.tap("mc_goldbuy");
            ann.back();
        }
        ann.frames(2);
        // After the tenth take even a visit brings no further offer; ten takes at 100 gold make
        // the 1000.
        EXPECT_FALSE(ann.shown("mc_adclip"));
        EXPECT_EQ(ann.record().gold(), 1000);
    }
}

TEST(Adverts, AServiceWithoutVideosOffersNothing) {
    World world;
    Player ann(world);
    // Unsupported differs from FailsToLoad: no gold is offered in place of the video, although a
    // full-screen advert would load.
    ann.settings.adverts = {Behaviour::FailsToLoad, Behaviour::Loads, Behaviour::Unsupported};
    ann.start();
    ann.frames(5);
    EXPECT_FALSE(ann.shown("mc_adclip"));
    EXPECT_FALSE(ann.shown("mc_adbanner"));
}

TEST(Adverts, TheBannerIsGoneForTheDayAfterItsTenthClick) {
    World world;
    Player ann(world, {.store = {{"bannerClickCountNum", 9}}});
    ann.start();
    for (int click = 10; click <= 11; ++click) {
        ann.tapWhenReady("btn_adbanner");
        ann.tapWhenReady("btn_adclose");
    }
    EXPECT_FALSE(ann.shown("mc_adbanner"));
    ann.restart();
    EXPECT_FALSE(ann.shown("mc_adbanner"));
}

} // namespace
} // namespace support
