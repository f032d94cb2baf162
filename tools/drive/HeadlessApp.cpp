/*
 * Runs the game on a real stage, with a shell and audio that merely note what is asked of them,
 * and with the caller's clock, store and network. Input goes to the stage's finger or keyboard,
 * and the event is then settled so that its changes are stored and its requests leave. Frames move
 * time on: the caller advances the clock, and runFrame brings the stage up to it.
 */
#include "drive/HeadlessApp.h"

#include "drive/Inspection.h"
#include "platform/CurlHttp.h"
#include "platform/LaunchId.h"
#include "platform/Web.h"
#include "root/GameRoot.h"

#include <utility>

namespace drive {

bool VirtualShell::openUrl(std::string_view url) {
    if (!platform::isWebAddress(url)) {
        return false;
    }
    openedUrls.emplace_back(url);
    return true;
}

// Members are built in the order of their declaration: outgoing_ needs the stage and the shell,
// and device_ refers to most of those before it. The game's root comes last, so that it is
// destroyed while they still exist.
HeadlessApp::HeadlessApp(const Options& options, const VirtualClock& clock, platform::Store& store,
                         platform::Network& network)
    : clock_(clock), launchFrame_(clock.frame()), network_(network), stage_(app::assetFolder()),
      shell_(clock, options.language), outgoing_(store, network, stage_.scheduler(), shell_),
      ads_(stage_, options.settings.adverts),
      random_(options.seed), device_{stage_, audio_, store, outgoing_, shell_, ads_, random_, platform::newLaunchId()},
      root_(std::make_unique<game::GameRoot>(device_, options.settings.game)) {
    settle();
}

HeadlessApp::~HeadlessApp() {
    if (!killed_) {
        outgoing_.settleNow();
    }
    // Needed after a kill as well: the network outlives this app, and answers still queued may
    // call back into it.
    network_.drain();
}

void HeadlessApp::runFrame() {
    if (ended()) {
        return;
    }
    network_.deliver(2 * platform::CurlHttp::usualTimeout);
    settle();
    // Stage time counts from this launch, so a second launch on the same clock starts again from
    // zero.
    stage_.scheduler().advanceTo(platform::timeOfFrame(clock_.frame() - launchFrame_));
    settle();
    stage_.advanceFrame();
    settle();
}

void HeadlessApp::press(platform::Point point) {
    stage_.finger().press(point);
    settle();
}

void HeadlessApp::move(platform::Point point) {
    stage_.finger().move(point);
    settle();
}

void HeadlessApp::release(platform::Point point) {
    stage_.finger().release(point);
    settle();
}

void HeadlessApp::pressKey(platform::Key key) {
    // An advert may take the Back key for itself; the game then does not hear of it. Other keys
    // skip the question.
    if (key != platform::Key::Back || !ads_.takeBackKey()) {
        stage_.keyboard().press(key);
    }
    settle();
}

bool HeadlessApp::type(std::string_view text) {
    platform::Keyboard& keyboard = stage_.keyboard();
    if (keyboard.focused() == nullptr) {
        keyboard.focus(topmostEntry(stage_));
    }
    keyboard.type(text);
    settle();
    return keyboard.focused() != nullptr;
}

void HeadlessApp::setPaused(bool paused) {
    // The exchange stores the new state and yields the old one, so pausing twice calls the handler
    // once.
    if (paused == std::exchange(paused_, paused)) {
        return;
    }
    // A finger held down across the change must not end as a tap later.
    stage_.finger().cancel();
    if (const auto& handler = paused ? shell_.onPause : shell_.onResume) {
        handler();
    }
    // As on a device, whose app may be ended in the background without another word.
    if (paused) {
        outgoing_.settleNow();
    } else {
        settle();
    }
}

std::vector<std::string> HeadlessApp::takeSounds() {
    return std::exchange(audio_.started, {});
}

} // namespace drive
