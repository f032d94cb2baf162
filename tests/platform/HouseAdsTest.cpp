/*
 * Runs house advertisements on a stage with the app's own assets and checks which events they
 * report, and in what order. A format is loaded, reports Loaded on a later frame and can then be
 * shown; what follows reaches the callback that was given to load(). The fixture gathers these
 * events, and after() runs frames and hands over what has come since its last call, so an event
 * caused by a tap turns up in the next after().
 */
#include "platform/HouseAds.h"
#include "app/Settings.h"
#include "drive/Inspection.h"
#include "support/Legibility.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using enum AdEvent;
using enum AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int videoFrames = HouseAds::videoSeconds * framesPerSecond;

class HouseAdverts : public testing::Test {
protected:
    void load(AdFormat format) {
        ads->load(format, "unit", [this](AdEvent event) { events.push_back(event); });
    }

    /// Runs frames and returns the events since the last call.
    std::vector<AdEvent> after(int frames) {
        for (; frames > 0; --frames) {
            stage.advanceFrame();
        }
        return std::exchange(events, {});
    }

    // A failed ASSERT ends just this helper: the advertisement is not shown, but the calling test
    // goes on.
    void open(AdFormat format) {
        load(format);
        ASSERT_THAT(after(1), ElementsAre(Loaded));
        ads->show(format);
    }

    bool shown(std::string_view name) { return drive::findDisplayed(stage, name) != nullptr; }

    void tap(std::string_view name) {
        ASSERT_TRUE(shown(name));
        const Point centre = drive::findDisplayed(stage, name)->bounds().centre();
        stage.finger().press(centre);
        stage.finger().release(centre);
    }

    // The advertisements are built on the stage, so the stage is declared first and destroyed
    // last. The optional lets a test replace them with others that behave differently.
    Stage stage{app::assetFolder()};
    std::optional<HouseAds> ads{std::in_place, stage, HouseAds::Behaviours{}};
    std::vector<AdEvent> events;
};

TEST_F(HouseAdverts, RewardAVideoOnceAndOnlyWhenWatchedToItsEnd) {
    open(RewardedVideo);
    // One frame short of the end there is no reward yet. Closing then yields Closed alone, even
    // after enough frames for a whole second video.
    EXPECT_THAT(after(videoFrames - 1), ElementsAre(Opened, VideoStarted));
    tap("btn_adclose");
    EXPECT_THAT(after(videoFrames), ElementsAre(Closed));
    ads->show(RewardedVideo);
    EXPECT_FALSE(shown("mc_advideo")) << "a video shows only once";

    open(RewardedVideo);
    // The finished video stays open and rewards once, however long it is left. The back key then
    // closes it, and is refused once nothing is open.
    EXPECT_THAT(after(3 * videoFrames), ElementsAre(Opened, VideoStarted, Reward));
    EXPECT_TRUE(ads->takeBackKey());
    EXPECT_THAT(after(1), ElementsAre(Closed));
    EXPECT_FALSE(ads->takeBackKey());
}

TEST_F(HouseAdverts, RewardAVideoEvenWhenTheNextWasAskedForMeanwhile) {
    open(RewardedVideo);
    // The new callback accepts nothing but Loaded, so the events of the video on show must still
    // go to the callback it was loaded with.
    ads->load(RewardedVideo, "unit", [](AdEvent event) { EXPECT_EQ(event, Loaded); });
    EXPECT_THAT(after(videoFrames + 1), ElementsAre(Opened, VideoStarted, Reward));
}

TEST_F(HouseAdverts, ShowTheBannerOnceLoadedAndOpenItsPage) {
    load(Banner);
    // Showing before loading has finished displays nothing yet, but the wish is kept: the banner
    // appears with Loaded, without a second call.
    ads->show(Banner);
    EXPECT_FALSE(shown("mc_adbanner"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(after(1), ElementsAre(Loaded));

    tap("btn_adbanner");
    EXPECT_THAT(after(1), ElementsAre(Opened));
    tap("btn_adclose");
    EXPECT_THAT(after(1), ElementsAre(Closed));
    EXPECT_TRUE(shown("mc_adbanner"));
    ads->hideBanner();
    EXPECT_FALSE(shown("mc_adbanner"));
}

TEST_F(HouseAdverts, FailOrAreUnsupportedAsTheSettingsSay) {
    using enum HouseAds::Behaviour;
    // The behaviours stand for the banner, the full screen and the rewarded video, in that order.
    // A format that fails reports Error, while an unsupported one reports nothing at all.
    ads.emplace(stage, HouseAds::Behaviours{FailsToLoad, Unsupported, FailsToLoad});
    EXPECT_FALSE(ads->supports(FullScreen));
    for (const AdFormat format : {Banner, FullScreen, RewardedVideo}) {
        load(format);
        EXPECT_EQ(after(2), ads->supports(format) ? std::vector{Error} : std::vector<AdEvent>{});
        ads->show(format);
        EXPECT_THAT(stage.overlay().children(), IsEmpty());
    }
}

TEST_F(HouseAdverts, AreLegibleInBothLanguages) {
    open(Banner);
    for (const bool korean : {true, false}) {
        stage.setKorean(korean);
        EXPECT_THAT(support::legibilityFaults(stage), IsEmpty());
        open(RewardedVideo);
        for (int scene = 0; scene < 4; ++scene) {
            // A quarter of the video and one frame more puts each look inside the next part. The
            // fourth look comes after the end, when the closing picture is on show.
            after(videoFrames / 4 + 1);
            EXPECT_THAT(support::legibilityFaults(stage), IsEmpty());
        }
        tap("btn_adclose");
        after(1);
    }
}

} // namespace
} // namespace platform
