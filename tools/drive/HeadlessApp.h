#pragma once

#include "app/Settings.h"
#include "drive/VirtualClock.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/HouseAds.h"
#include "platform/Network.h"
#include "platform/Outgoing.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "platform/Stage.h"
#include "platform/Store.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {
class GameRoot;
}

namespace drive {

/// Notes what would be heard.
struct SilentAudio final : platform::Audio {
    void playEffect(std::string_view name, platform::Milliseconds) override { started.emplace_back(name); }
    void playTrack(std::string_view name) override { track = started.emplace_back(name); }
    void stopTrack() override { track.clear(); }

    std::vector<std::string> started;
    /// The one that is looping, if any.
    std::string track;
};

/// A shell on a virtual clock, which notes what it is asked to do.
struct VirtualShell final : platform::Shell {
    VirtualShell(const VirtualClock& shared, std::string code) : clock(shared), languageCode(std::move(code)) {}

    void keepScreenAwake() override { awake = true; }
    std::string language() const override { return languageCode; }
    platform::LocalTime localTime() const override { return clock.localTime(); }
    bool openUrl(std::string_view url) override;
    void endApp() override { ended = true; }

    const VirtualClock& clock;
    std::string languageCode;
    std::vector<std::string> openedUrls;
    bool awake = false;
    bool ended = false;
};

/// One launch of the real game on a device without a window.
class HeadlessApp {
public:
    struct Options {
        app::Settings settings;
        std::string language = "en";
        std::uint64_t seed = 1;
    };

    HeadlessApp(const Options& options, const VirtualClock& clock, platform::Store& store, platform::Network& network);
    /// Settles what is left, as closing the window does, unless the app was killed.
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    /// Delivers the answers under way, brings the timers up to the clock and runs one display frame, settling after
    /// each of the three.
    void runFrame();
    /// Ends an event: flushes the store once and lets the requests of the event leave. Each call below settles too.
    /// While the store cannot be written, flushes wait for their pause on the virtual clock.
    void settle() { outgoing_.settle(); }
    void press(platform::Point point);
    void move(platform::Point point);
    void release(platform::Point point);
    void pressKey(platform::Key key);
    /// Into the field that has the focus, or else the topmost one; false when there is none.
    bool type(std::string_view text);
    void setPaused(bool paused);
    /// The names of the sounds started since the last call.
    std::vector<std::string> takeSounds();
    /// From now on the app neither flushes nor sends, as a device that is switched off; destroy it next.
    void kill() { killed_ = true; }

    bool ended() const { return shell_.ended; }
    game::GameRoot& root() { return *root_; }
    platform::Stage& stage() { return stage_; }
    const SilentAudio& audio() const { return audio_; }
    const VirtualShell& shell() const { return shell_; }

private:
    const VirtualClock& clock_;
    long long launchFrame_;
    platform::Network& network_;
    platform::Stage stage_;
    SilentAudio audio_;
    VirtualShell shell_;
    platform::Outgoing outgoing_;
    platform::HouseAds ads_;
    platform::Random random_;
    platform::Device device_;
    std::unique_ptr<game::GameRoot> root_;
    bool paused_ = false;
    bool killed_ = false;
};

} // namespace drive
