#pragma once

#include "platform/AdService.h"
#include "platform/Element.h"
#include "platform/Timer.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

/// Stands in for an advertising service with the adverts of `layouts/adverts.xml`, which praise the game itself.
class HouseAds final : public AdService {
public:
    enum class Behaviour : std::uint8_t { Loads, FailsToLoad, Unsupported };
    /// In the order of `AdFormat`.
    using Behaviours = std::array<Behaviour, 3>;

    static constexpr int videoSeconds = 5;

    HouseAds(Stage& stage, Behaviours behaviours);

    void initialise(std::string_view) override {}
    bool supports(AdFormat format) const override;
    void load(AdFormat format, std::string_view unitId, Listener listener) override;
    void show(AdFormat format) override;
    void hideBanner() override;
    void discard(AdFormat format) override;

    /// An advert that covers the stage takes the Back key and closes; false when none does.
    bool takeBackKey();

private:
    struct Advert {
        Listener listener;
        bool loading = false;
        bool loaded = false;
    };

    Advert& advert(AdFormat format) { return adverts_[static_cast<std::size_t>(format)]; }
    void deliverEvents();
    void updateBanner();
    void openPage(AdFormat format);
    void playVideo();
    void tellViewer(AdEvent event);
    void closePage();

    Stage& stage_;
    Behaviours behaviours_;
    std::array<Advert, 3> adverts_;
    /// What happened on a page goes to the listener that opened it, even when its advert has been replaced since.
    std::vector<std::pair<Listener, AdEvent>> happenings_;
    Listener viewer_;
    Ticker courier_;
    Ticker projector_;
    Tree banner_;
    Tree page_;
    bool bannerWanted_ = false;
    int framesWatched_ = 0;
    int pagesShown_ = 0;
};

} // namespace platform
