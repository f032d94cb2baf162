#pragma once

#include "platform/Timer.h"

#include <memory>
#include <string>

namespace game {

class AccountScreen;
class GameRoot;
class IntroScreen;
class TitleScreen;

/// The way from launch to the main map, and the screens along it.
class StartUp {
public:
    explicit StartUp(GameRoot& root);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    /// At launch: shows the title and finds out who the player is.
    void gameBootInitSet();
    /// Opens the intro when the device has no account, and otherwise asks for the record, whose arrival sets the title
    /// going. Also the way to ask again after a refusal.
    void userIDCheck();
    /// The title has ended: play begins at the next display frame.
    void goFrame();
    /// From the first opening of the main map on.
    bool inPlay() const { return inPlay_; }

    /// Each opening makes the screen afresh. A stored account is replaced only once the server has made a new one.
    void introMCOpen();
    void introMCClose();
    void accountMCOpen();
    void accountMCClose();

    TitleScreen& title() const { return *titleMC_; }

private:
    void gameDataInitSet();
    void gameMainStartSet();
    /// What an app that ended suddenly left unsettled: the answers of its leftover requests, the rewards of levels it
    /// reached and the loot it picked.
    void settleWhatWasLeft();

    GameRoot& root_;
    /// The clock at launch, against which the stored end times are restored.
    std::string currentTimeNum_;
    bool inPlay_ = false;
    platform::Ticker nextFrame_;
    std::unique_ptr<TitleScreen> titleMC_;
    std::unique_ptr<IntroScreen> introMC_;
    std::unique_ptr<AccountScreen> accountMC_;
};

} // namespace game
