/*
 * Runs the banner and the main map's advert offer from the events of the ad service. Each request
 * hands over a handler; the handlers update the flags and the counts in the store, and
 * `placeBanner` and `adVerCheck` turn these into what the player sees. `start` comes first, as it
 * initialises the service and makes the first requests.
 */
#include "root/Adverts.h"

#include "mainmap/MainMapScreen.h"
#include "root/GameRoot.h"

#include <utility>

namespace game {

using platform::AdEvent;
using platform::AdFormat;

namespace {

// Each a day.
constexpr int adverMaxCountNum = 10;
constexpr int bannerClickCountMaxNum = 10;
/// From this many rewards on, a Gold offer is followed by another only when the main map opens again.
constexpr int goldOffersInARow = 7;

constexpr Amount goldReward = 100;
constexpr Amount cashReward = 1;

} // namespace

void Adverts::start() {
    root_.device.ads.initialise(root_.settings.APPID);
    root_.device.ads.load(AdFormat::Banner, root_.settings.bannerID, [this](AdEvent event) { onBanner(event); });
    rewardedVideoLoad();
}

void Adverts::bannerShow() {
    if (root_.store.bannerClickCountNum < bannerClickCountMaxNum && !root_.flags.isTutorialModeNum) {
        isBannerViewNum_ = true;
        placeBanner();
    }
}

void Adverts::bannerHide() {
    if (std::exchange(isBannerViewNum_, false)) {
        placeBanner();
    }
}

void Adverts::placeBanner() {
    const bool shows = isBannerViewNum_ && !root_.screens.popupShows();
    if (shows) {
        // Showing may be asked for again while the banner is up; hiding is asked for only after a
        // show.
        root_.device.ads.show(AdFormat::Banner);
    } else if (bannerShown_) {
        root_.device.ads.hideBanner();
    }
    bannerShown_ = shows;
}

void Adverts::adVerCheck() {
    // Video events can arrive on another screen. The offer then waits in its field until a check
    // runs on the main map.
    if (root_.screens.gameMenuNum() != ScreenId::MainMap) {
        return;
    }
    // With 9 rewards counted the offer still shows; with 10 it is hidden and no new video is
    // requested.
    const bool belowCap = root_.store.adverCountNum < adverMaxCountNum;
    root_.screens.mainMap().showOffer(belowCap ? isAdverPossibleNum_ : AdvertOffer::None);
    if (belowCap && isAdverPossibleNum_ == AdvertOffer::None) {
        rewardedVideoLoad();
    }
}

void Adverts::btnMapAd() {
    root_.sound.gameEffectSound(Effect::Press);
    root_.screens.mainMap().showOffer(AdvertOffer::None);
    // The offer is used up here, so the check after the video finds `None` and requests the next
    // one. The cash itself is paid in `onVideo`.
    if (std::exchange(isAdverPossibleNum_, AdvertOffer::None) == AdvertOffer::Cash) {
        root_.device.ads.show(AdFormat::RewardedVideo);
        return;
    }

    loadInterstitial();
    countReward();
    root_.wallet.gameGoldPlusProc(goldReward);
    // The count already includes this reward: after the sixth it is 6 and the check runs, after
    // the seventh it is not.
    if (root_.store.adverCountNum < goldOffersInARow) {
        adVerCheck();
    }
}

void Adverts::rewardedVideoLoad() {
    if (root_.device.ads.supports(AdFormat::RewardedVideo)) {
        root_.device.ads.load(AdFormat::RewardedVideo, root_.settings.rewardedVideoAdID,
                              [this](AdEvent event) { onVideo(event); });
    }
}

void Adverts::loadInterstitial() {
    // The flag is raised only if the format is supported, and while it is up no second request
    // goes out.
    if (root_.device.ads.supports(AdFormat::FullScreen) && !std::exchange(hasInterstitial_, true)) {
        root_.device.ads.load(AdFormat::FullScreen, root_.settings.interstitialID,
                              [this](AdEvent event) { onInterstitial(event); });
    }
}

void Adverts::onBanner(AdEvent event) {
    const int clicks = root_.store.bannerClickCountNum;
    const bool inTown = root_.screens.gameMenuNum() == ScreenId::MainMap && root_.flags.gameMainNum == MapLevel::Menu;
    if (event == AdEvent::Closed || (event == AdEvent::Loaded && inTown)) {
        bannerShow();
    } else if (event == AdEvent::Opened && clicks < bannerClickCountMaxNum) {
        // With 9 counted this saves 10; the next opening counts nothing and hides the banner.
        root_.store.saveIsBannerClickCountNum(clicks + 1);
    } else if (event == AdEvent::Opened) {
        bannerHide();
    }
}

void Adverts::onVideo(AdEvent event) {
    switch (event) {
    case AdEvent::Loaded: isAdverPossibleNum_ = AdvertOffer::Cash; break;
    case AdEvent::Error: isAdverPossibleNum_ = AdvertOffer::Gold; break;
    case AdEvent::Reward:
        countReward();
        root_.wallet.gameCashPlusProc(cashReward);
        break;
    case AdEvent::Closed: break;
    // An event that settles nothing must not reach the check, which would request another video
    // while the offer is `None`.
    default: return;
    }
    adVerCheck();
}

void Adverts::onInterstitial(AdEvent event) {
    if (event == AdEvent::Loaded) {
        root_.device.ads.show(AdFormat::FullScreen);
    } else if (event == AdEvent::Closed) {
        root_.device.ads.discard(AdFormat::FullScreen);
        hasInterstitial_ = false;
    }
}

void Adverts::countReward() {
    root_.store.saveIsAdverCountNum(root_.store.adverCountNum + 1);
}

} // namespace game
