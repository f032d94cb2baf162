#pragma once

#include "protocol/Nickname.h"
#include "root/Text.h"
#include "root/View.h"
#include "root/widgets/Keypad.h"
#include "server/Answer.h"

namespace game {

/// Takes a new player's vault password and nickname, and asks the server for an account.
class AccountScreen : public View {
public:
    explicit AccountScreen(GameRoot& owner);

    /// The screen has just been attached.
    void open();

private:
    enum class Step { Naming, Waiting, Created };

    void showKeypadPage();
    void showNicknamePage();
    void createAccount();
    void accountAnswered(const Answer& answer);
    void show(Step step, const Text& message);

    /// The server judges by the same rule, and refuses the same reserved nicknames unless its keeper names others.
    protocol::NicknameJudge nicknames_;
    Keypad keypad_;
    Step step_ = Step::Naming;
};

} // namespace game
