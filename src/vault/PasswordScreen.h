#pragma once

#include "platform/Timer.h"
#include "root/Screen.h"
#include "root/VisitLists.h"
#include "root/widgets/Keypad.h"
#include "vault/TargetPassword.h"

namespace game {

/// Guessing another player's vault password against the clock. The server judges every guess.
class PasswordScreen : public Screen {
public:
    explicit PasswordScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    Track track() const override;
    void saved(const Saved& save) override;

    /// In the tutorial the screen takes no touches, and the overlay works it with these two. Each plays its own sound.
    void mcKeyProc(int key) { keypad_.mcKeyProc(key); }
    void btnOpen();

private:
    platform::Element& checkEffect() const { return at("mc_opensafepwview.mc_effect"); }
    void showAttempt(const std::string& password);
    void openSafeInitSet(const StealTargetData& target);
    void tutoInitSet();
    void itemNumSet();
    void entryChanged();

    void showClock();
    void openSafeTimerHandler();
    void showTimeOut();

    void passwordCheckProc();
    void judged(bool right);
    void passwordOkMoveProc();
    void passwordNoMoveProc();
    void giveUp();

    Keypad keypad_;
    TargetPassword target_;
    platform::Timer openSafeTimer_;
    int openSafeTimerCountNum_ = 0;
    /// The keys, the markers and the run button take touches.
    bool isMove_ = false;
};

} // namespace game
