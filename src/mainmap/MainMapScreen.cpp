#include "mainmap/MainMapScreen.h"

#include "root/GameRoot.h"

namespace game {

MainMapScreen::MainMapScreen(GameRoot& owner) : Screen(owner, "main-map-screen") {}

void MainMapScreen::open() {
    root.adverts.adVerCheck();
    root.adverts.bannerShow();
    root.sound.gameBgSoundPlay(track());
    root.topBar.mainInfoSet();
}

void MainMapScreen::back() {
    root.quit.gameendMCOpen();
}

void MainMapScreen::attentionEffectsStop() {}

} // namespace game
