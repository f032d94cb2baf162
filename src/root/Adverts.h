#pragma once

#include "platform/AdService.h"

namespace game {

class GameRoot;

/// What the main map offers for watching an advert: Cash for a video, or Gold when no video could be loaded.
enum class AdvertOffer { None, Gold, Cash };

/// The banner, and the advert offer of the main map.
class Adverts {
public:
    explicit Adverts(GameRoot& root) : root_(root) {}

    /// At launch: starts the service and asks for the banner and a video.
    void start();
    void bannerShow();
    void bannerHide();
    /// A popup never lies under the banner: the banner steps aside while one shows and comes back after it.
    void popupsChanged() { placeBanner(); }
    /// Shows or hides the offer while the main map is up.
    void adVerCheck();
    /// Takes the offer that shows.
    void btnMapAd();

private:
    void placeBanner();
    void rewardedVideoLoad();
    void loadInterstitial();
    void onBanner(platform::AdEvent event);
    void onVideo(platform::AdEvent event);
    void onInterstitial(platform::AdEvent event);
    void countReward();

    GameRoot& root_;
    /// `None` until the service has answered the request for a video.
    AdvertOffer isAdverPossibleNum_ = AdvertOffer::None;
    /// The banner belongs on the stage now, though a popup may be hiding it.
    bool isBannerViewNum_ = false;
    /// What the service was last asked to do with the banner.
    bool bannerShown_ = false;
    /// A full-screen advert has been requested and not closed yet.
    bool hasInterstitial_ = false;
};

} // namespace game
