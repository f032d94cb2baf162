/*
 * Connects the device's keys and app events to the parts that `GameRoot` owns, and sends Back to
 * whichever of them is in front.
 */
#include "root/GameRoot.h"

#include "platform/Shell.h"
#include "platform/Stage.h"
#include "root/Screen.h"
#include "root/TitleScreen.h"

#include <utility>

namespace game {

GameRoot::GameRoot(platform::Device& onDevice, GameSettings withSettings)
    : device(onDevice), settings(std::move(withSettings)) {
    device.stage.keyboard().onKey([this](platform::Key key) {
        if (key == platform::Key::Back) {
            onBackKey();
        }
    });
    device.shell.onPause = [this] { sound.onDeActivate(); };
    device.shell.onResume = [this] { sound.onActivate(); };
    device.shell.onCannotSave = [this] { popups.cannotSave(); };
    device.shell.onSavingAgain = [this] { popups.savingAgain(); };
    // Comes last, so that the handlers above are in place before the game boots.
    startUp.gameBootInitSet();
}

void GameRoot::onBackKey() {
    // Nothing below those popups may act, also during start-up, where Back would ask whether to quit.
    if (flags.isTutorialModeNum || popups.isFinal()) {
        return;
    }
    // The screens count only once play has begun. Before that, Back can do no more than ask about
    // quitting, and only after the title has begun.
    if (!startUp.inPlay()) {
        if (startUp.title().begun()) {
            quit.gameendMCOpen();
        }
    } else if (popups.isOpen()) {
        popups.back();
    } else {
        screens.front().back();
    }
}

} // namespace game
