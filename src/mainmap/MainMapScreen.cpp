/*
 * Slides one tall map between the town and the workshop and passes events on to the menu, the
 * machines and the buy-out popup. stageMoveStart sets heading_ and starts the ticker, stagemapMove
 * brings the map nearer on each tick, and stageMoveStop settles what depends on the level reached.
 * A level counts as resting only when the slide has ended.
 */
#include "mainmap/MainMapScreen.h"

#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "root/widgets/FlickList.h"

namespace game {
namespace {

constexpr Text goldOffer{"광고를 보고 100Gold를 받으세요!", "Watch the ad and get 100 Gold!"};
constexpr Text cashOffer{"광고를 보고 1Cash를 받으세요!", "Watch the ad and get 1 Cash!"};

// The workshop lies one stage height below the town, so the map moves up to show it: on a stage
// 800 high its y is -800.
constexpr float yOf(MapLevel level) {
    return level == MapLevel::Menu ? 0 : -platform::stageRect.h;
}

} // namespace

// machines_ is built with instantFinish_ and must be declared after it. The menu and the popup
// reach machines_ through callbacks, which must not run before construction is complete.
MainMapScreen::MainMapScreen(GameRoot& owner)
    : Screen(owner, "main-map-screen"), map_(at("mc_mainclip")), menu_(owner, map_, [this] { return mayLeave(); }),
      instantFinish_(owner, map_.at("mc_complete"), [this] { jewelmachineInitSet(); }),
      machines_(owner, map_, instantFinish_), slide_(owner.device.stage.scheduler(), [this] { stagemapMove(); }) {
    for (const auto& [name, level] : {std::pair{"btn_switch1", MapLevel::Machines}, {"btn_switch2", MapLevel::Menu}}) {
        map_.at(name).onTap([this, level = level] {
            if (isClick()) {
                stageMoveStart(level);
            }
        });
    }
    map_.at("mc_adclip").onPress([this] { root.adverts.btnMapAd(); });
    addPopupClose(map_.at("mc_complete.btn_x"));
}

void MainMapScreen::open() {
    root.adverts.adVerCheck();
    root.sound.gameBgSoundPlay(track());
    root.topBar.mainInfoSet();
    menu_.open();
    machines_.jewelmachineInitSet();
    instantFinish_.refresh();

    // The map opens at the level stored in the flags and is put there at once, without a slide.
    heading_ = root.flags.gameMainNum;
    stageMoveStop();
}

void MainMapScreen::close() {
    slide_.stop();
    menu_.close();
    machines_.setScrollable(false);
}

void MainMapScreen::back() {
    if (menu_.chosen()) {
        // A building's screen is on its way; the quit question would open under it.
        return;
    }
    // While the map slides, neither test holds and the back key does nothing.
    if (restsAt(MapLevel::Machines)) {
        stageMoveStart(MapLevel::Menu);
    } else if (restsAt(MapLevel::Menu)) {
        root.quit.gameendMCOpen();
    }
}

void MainMapScreen::countdownChanged(const CountdownTick& tick) {
    if (tick.wait == Wait::Craft) {
        machines_.jewelmachineProcSet(tick.number);
        instantFinish_.craftTicked(tick.ended);
    } else if (tick.ended) {
        menu_.waitEnded(tick.wait);
    }
}

void MainMapScreen::showOffer(AdvertOffer offer) {
    platform::Element& button = map_.at("mc_adclip");
    button.setVisible(offer != AdvertOffer::None);
    if (offer != AdvertOffer::None) {
        button.at("txt_text").setText(root.say(offer == AdvertOffer::Gold ? goldOffer : cashOffer));
        button.at("mc_paytype").gotoAndStop(static_cast<int>(offer));
    }
}

bool MainMapScreen::restsAt(MapLevel level) const {
    return heading_ == level && !slide_.running();
}

void MainMapScreen::stageMoveStart(MapLevel level) {
    root.sound.gameEffectSound(Effect::Press);
    heading_ = level;
    // The workshop is drawn before it comes into view. On the way back, the bar and the banner
    // wait for the arrival in stageMoveStop.
    if (level == MapLevel::Machines) {
        root.adverts.bannerHide();
        root.topBar.setVisible(false);
        machines_.jewelmachineInitSet();
        machines_.setScrollable(true);
    }
    slide_.start();
}

void MainMapScreen::stagemapMove() {
    map_.setY(glideStep(map_.y(), yOf(heading_)));
    // The exact comparison relies on glideStep landing on the goal itself.
    if (map_.y() == yOf(heading_)) {
        stageMoveStop();
    }
}

void MainMapScreen::stageMoveStop() {
    slide_.stop();
    map_.setY(yOf(heading_));
    // The flag changes only on arrival, so closing the screen in mid-slide leaves it at the former
    // level.
    root.flags.gameMainNum = heading_;

    const bool inTown = heading_ == MapLevel::Menu;
    machines_.setScrollable(!inTown);
    root.topBar.setVisible(inTown);
    if (inTown) {
        root.adverts.bannerShow();
    } else {
        root.adverts.bannerHide();
    }
}

} // namespace game
