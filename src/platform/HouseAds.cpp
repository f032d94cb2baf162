/*
 * Plays the part of an advert service with pages built on the stage. load records a listener,
 * courier_ runs deliverEvents to report the outcome, and show opens a page or brings up the
 * banner. Page events wait in happenings_, so listeners are called from deliverEvents and not from
 * inside show or closePage. projector_ drives the video through playVideo while its page is open.
 */
#include "platform/HouseAds.h"

#include "platform/Stage.h"

namespace platform {
namespace {

constexpr int videoFrames = HouseAds::videoSeconds * framesPerSecond;

} // namespace

HouseAds::HouseAds(Stage& stage, Behaviours behaviours)
    : stage_(stage), behaviours_(behaviours), courier_(stage.scheduler(), [this] { deliverEvents(); }),
      projector_(stage.scheduler(), [this] { playVideo(); }) {
    courier_.start();
}

bool HouseAds::supports(AdFormat format) const {
    return behaviours_[static_cast<std::size_t>(format)] != Behaviour::Unsupported;
}

void HouseAds::load(AdFormat format, std::string_view, Listener listener) {
    // This replaces the whole entry, so an advert already loaded is lost. An unsupported format is
    // never marked as loading, and its listener hears no result.
    advert(format) = {.listener = std::move(listener), .loading = supports(format)};
    updateBanner();
}

void HouseAds::show(AdFormat format) {
    if (format == AdFormat::Banner) {
        bannerWanted_ = true;
        updateBanner();
    } else if (advert(format).loaded && !page_) {
        // Showing spends the advert, so another load is needed before the next show. A banner is
        // only marked as wanted and may appear later, once it has loaded.
        advert(format).loaded = false;
        openPage(format);
    }
}

void HouseAds::hideBanner() {
    bannerWanted_ = false;
    updateBanner();
}

void HouseAds::discard(AdFormat format) {
    advert(format) = {};
    updateBanner();
}

bool HouseAds::takeBackKey() {
    if (!page_) {
        return false;
    }
    closePage();
    return true;
}

void HouseAds::deliverEvents() {
    // The queue is emptied before the calls, so an event added by a listener waits for the next
    // run and does not disturb this loop.
    for (const auto& [listener, event] : std::exchange(happenings_, {})) {
        listener(event);
    }

    for (std::size_t format = 0; format < adverts_.size(); ++format) {
        if (Advert& waiting = adverts_[format]; waiting.loading) {
            // Both flags are settled before the listener is called, since a load from inside it
            // sets them anew for the next run.
            waiting.loading = false;
            waiting.loaded = behaviours_[format] == Behaviour::Loads;
            updateBanner();
            // A copy, because the listener may load the next advert.
            if (const Listener listener = waiting.listener) {
                listener(waiting.loaded ? AdEvent::Loaded : AdEvent::Error);
            }
        }
    }
}

void HouseAds::updateBanner() {
    // The banner depends on these three conditions, so code that changes one of them has to call
    // updateBanner afterwards. The element is built once and then only attached and detached.
    const bool shows = bannerWanted_ && advert(AdFormat::Banner).loaded && !page_;
    if (shows && !banner_) {
        banner_ = stage_.build("advert-banner");
        banner_->at("btn_adbanner").onTap([this] { openPage(AdFormat::Banner); });
    }
    if (shows) {
        stage_.overlay().attach(*banner_);
    } else if (banner_) {
        banner_->detach();
    }
}

void HouseAds::openPage(AdFormat format) {
    const bool video = format == AdFormat::RewardedVideo;
    page_ = stage_.build(video ? "advert-video" : "advert-page");
    page_->at("btn_adclose").onTap([this] { closePage(); });
    stage_.overlay().attach(*page_);
    updateBanner();

    // The page keeps its own listener, so a load or discard during the show does not change who
    // hears its events.
    viewer_ = advert(format).listener;
    tellViewer(AdEvent::Opened);
    if (video) {
        tellViewer(AdEvent::VideoStarted);
        framesWatched_ = 0;
        page_->at("mc_progress.mc_bar").setScaleX(0);
        projector_.start();
    } else {
        Element& subject = page_->at("mc_subject");
        // States count from 1: with three of them, successive pages show 1, 2, 3 and then 1 again.
        subject.gotoAndStop(pagesShown_++ % subject.stateCount() + 1);
    }
}

void HouseAds::playVideo() {
    ++framesWatched_;
    page_->at("mc_progress.mc_bar").setScaleX(static_cast<float>(framesWatched_) / videoFrames);
    if (framesWatched_ < videoFrames) {
        // The division drops the fraction, so the countdown starts at the full videoSeconds and
        // still shows 1 on the last frame before the reward.
        page_->at("mc_status.txt_seconds").setNumber(videoSeconds - framesWatched_ / framesPerSecond);
        return;
    }
    projector_.stop();
    page_->at("mc_status").gotoAndStop("rewarded");
    tellViewer(AdEvent::Reward);
}

void HouseAds::tellViewer(AdEvent event) {
    if (viewer_) {
        happenings_.emplace_back(viewer_, event);
    }
}

void HouseAds::closePage() {
    // playVideo uses page_ without a check, so the projector has to stop before the page goes.
    // Closing a video early thus sends Closed without Reward.
    projector_.stop();
    page_.reset();
    updateBanner();
    tellViewer(AdEvent::Closed);
}

} // namespace platform
