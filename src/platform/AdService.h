#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class AdFormat { Banner, FullScreen, RewardedVideo };
enum class AdEvent { Loaded, Error, Opened, Closed, LeftApplication, VideoStarted, Reward };

/// An advertising service that holds at most one advert of each format.
class AdService {
public:
    using Listener = std::function<void(AdEvent)>;

    virtual ~AdService() = default;

    virtual void initialise(std::string_view applicationId) = 0;
    virtual bool supports(AdFormat format) const = 0;
    /// Asks for an advert in place of the format's previous one. Its events come later, never within a call.
    virtual void load(AdFormat format, std::string_view unitId, Listener listener) = 0;
    /// A full-screen advert or a video shows only when loaded, and once; the banner shows as soon as it is loaded.
    virtual void show(AdFormat format) = 0;
    virtual void hideBanner() = 0;
    /// Forgets the advert and its listener.
    virtual void discard(AdFormat format) = 0;
};

/// The banner lies at the bottom of the stage, centred.
inline constexpr int bannerWidth = 400;
inline constexpr int bannerHeight = 50;

} // namespace platform
