#include "platform/sdl/RealDevice.h"

#include "platform/CurlHttp.h"
#include "platform/FileStore.h"
#include "platform/FrameClock.h"
#include "platform/LaunchId.h"
#include "platform/Layouts.h"
#include "platform/Outgoing.h"
#include "platform/Random.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/SystemShell.h"
#include "platform/sdl/Window.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace platform::sdl {
namespace {

constexpr Milliseconds backgroundStep{100};

/// Unlike SDL's clock this one goes on while the device sleeps, as the countdowns must.
Milliseconds timeSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::floor<Milliseconds>(std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace

/// The services, each declared after those that it uses.
class RealDevice::Implementation {
public:
    explicit Implementation(const Options& options);
    ~Implementation();
    Implementation(const Implementation&) = delete;
    Implementation& operator=(const Implementation&) = delete;

    Device& services() { return services_; }
    void run();

private:
    void handle(const SDL_Event& event);
    void setPaused(bool paused);

    /// A phone may suspend or end the app before these events reach the loop, so the store is flushed as they come.
    /// SDL may report them on another thread, in the middle of an event of the game's; the loop flushes then.
    static int flushBeforeSuspension(void* device, SDL_Event* event);

    FileStore store_;
    Stage stage_;
    Window window_;
    Mixer mixer_;
    CurlHttp http_;
    SystemShell shell_;
    Outgoing outgoing_{store_, http_, stage_.scheduler(), shell_};
    HouseAds ads_;
    Random random_;
    Input input_;
    Device services_;
    const SDL_threadID gameThread_ = SDL_ThreadID();
    bool paused_ = false;
};

RealDevice::RealDevice(const Options& options) : implementation_(std::make_unique<Implementation>(options)) {}

RealDevice::~RealDevice() = default;

Device& RealDevice::services() {
    return implementation_->services();
}

void RealDevice::run() {
    implementation_->run();
}

RealDevice::Implementation::Implementation(const Options& options)
    : store_(options.storeFolder), stage_(options.assetFolder),
      window_(options.title, stage_.layouts().pictures().find("icon"), options.drawing),
      mixer_(options.assetFolder + "/sounds"), shell_(options.language), ads_(stage_, options.adverts),
      random_(entropy()),
      input_(stage_, ads_), services_{stage_, mixer_, store_, outgoing_, shell_, ads_, random_, newLaunchId()} {
    SDL_AddEventWatch(&flushBeforeSuspension, this);
}

RealDevice::Implementation::~Implementation() {
    SDL_DelEventWatch(&flushBeforeSuspension, this);
}

int RealDevice::Implementation::flushBeforeSuspension(void* device, SDL_Event* event) {
    auto& self = *static_cast<Implementation*>(device);
    if ((event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING) &&
        SDL_ThreadID() == self.gameThread_) {
        self.outgoing_.settleNow();
    }
    return 0;
}

void RealDevice::Implementation::run() {
    const auto now = [launch = timeSinceBoot()] { return timeSinceBoot() - launch; };
    FrameClock clock;
    DrawList list;

    // For the benchmark, which times the launch.
    bool sayFirstPicture = std::getenv("QUORVEL_SAY_FIRST_PICTURE") != nullptr;
    while (!shell_.ended()) {
        if (!paused_) {
            stage_.paint(list);
            window_.show(list);
            if (std::exchange(sayFirstPicture, false)) {
                std::cout << "first picture" << std::endl;
            }
            input_.followFocus(window_.viewport());
        }
        // The launch, and anything that the loop below has not settled yet.
        outgoing_.settle();

        // Events are handled as they come, but the stage is drawn only once a frame. In the background nothing is
        // drawn, and the frames and timers are brought up to time every 100 ms.
        const Milliseconds wake =
            paused_ ? std::max(clock.nextFrameTime(), now() + backgroundStep) : clock.nextFrameTime();
        SDL_Event event;
        for (Milliseconds wait; !shell_.ended() && (wait = wake - now()).count() > 0;) {
            if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) != 0) {
                handle(event);
                outgoing_.settle();
            }
        }
        while (!shell_.ended() && SDL_PollEvent(&event) != 0) {
            handle(event);
            outgoing_.settle();
        }
        if (shell_.ended()) {
            break;
        }

        // The answers that have come are settled together.
        http_.deliver(Milliseconds{0});
        outgoing_.settle();
        stage_.scheduler().advanceTo(now());
        outgoing_.settle();
        for (int frames = clock.takeFramesDue(now()); frames > 0 && !shell_.ended(); --frames) {
            stage_.advanceFrame();
            outgoing_.settle();
        }
    }

    outgoing_.settleNow();
    window_.hide();
    mixer_.stopTrack();
    http_.drain();
}

void RealDevice::Implementation::handle(const SDL_Event& event) {
    const auto window = [&event](SDL_WindowEventID kind) {
        return event.type == SDL_WINDOWEVENT && event.window.event == kind;
    };
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
        shell_.endApp();
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || window(SDL_WINDOWEVENT_MINIMIZED) ||
               window(SDL_WINDOWEVENT_HIDDEN)) {
        setPaused(true);
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND || window(SDL_WINDOWEVENT_RESTORED) ||
               window(SDL_WINDOWEVENT_MAXIMIZED) || window(SDL_WINDOWEVENT_SHOWN)) {
        setPaused(false);
    } else if (window(SDL_WINDOWEVENT_EXPOSED) || window(SDL_WINDOWEVENT_SIZE_CHANGED)) {
        window_.display().invalidate();
    } else if (window(SDL_WINDOWEVENT_FOCUS_LOST)) {
        input_.cancelTouch();
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        window_.display().reset();
    } else {
        input_.handle(event, window_.viewport());
    }
}

void RealDevice::Implementation::setPaused(bool paused) {
    if (paused == std::exchange(paused_, paused)) {
        return;
    }
    input_.cancelTouch();
    window_.display().invalidate();
    if (const auto& handler = paused ? shell_.onPause : shell_.onResume) {
        handler();
    }
    // In the background the app may be ended without another word.
    if (paused) {
        outgoing_.settleNow();
    }
}

} // namespace platform::sdl
