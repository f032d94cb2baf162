/*
 * Leads the player from an opening effect to a keypad for the password, and on to a nickname form
 * that sends both to the server. Taps and the ends of effects move the clip on, and on the
 * nickname page step_ holds the state. Naming becomes Waiting when a request goes out, and the
 * answer turns it into Created or back into Naming. Only from Created does the button go on to the
 * start-up.
 */
#include "root/AccountScreen.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"
#include "server/AccountRequests.h"

namespace game {
namespace {

constexpr int openingState = 1;
constexpr int createButton = 1;
constexpr int startButton = 2;

constexpr Text createNickname{"NickName을 만들어 주세요!(한/영 16자 이내)",
                              "Create a NickName! (within 16 Korean/English characters)"};
constexpr Text reservedNickname{"만들수 없는 NickName입니다! 다른 NickName을 작성해 주세요!",
                                "It is a NickName that cannot be created! Please create another NickName!"};
constexpr Text accountRefused{"계정을 만들지 못했어요. 다시 시도하거나 다른 NickName을 써 보세요!",
                              "The account could not be created. Please try again, or try another NickName!"};
constexpr Text niceNickname{"멋진 NickName이네요!", "Nice NickName!"};

} // namespace

AccountScreen::AccountScreen(GameRoot& owner)
    : View(owner, "account-screen"), nicknames_(root.settings.noWordList),
      keypad_(root, {clip(), "mc_key", at("mc_password"), at("mc_effect")},
              [this] { at("btn_ok").setVisible(keypad_.complete()); }) {
    // The clear key plays the same effect as the opening.
    onEffectEnd(at("mc_effect"), [this] {
        // Without this check, each use of the clear key would begin the keypad again when its
        // effect ends.
        if (clip().state() == openingState) {
            showKeypadPage();
        }
    });
    at("btn_ok").onTap([this] {
        root.sound.gameEffectSound(Effect::Press);
        clip().gotoAndStop("readynicknamecreate");
    });
    onPoppedIn(at("mc_nicknameeffect"), [this] { showNicknamePage(); });
    at("btn_ok2").onTap([this] {
        root.sound.gameEffectSound(Effect::Press);
        if (step_ == Step::Created) {
            root.startUp.accountMCClose();
            root.startUp.userIDCheck();
        } else {
            createAccount();
        }
    });
}

void AccountScreen::open() {
    playEffect(at("mc_effect"));
}

void AccountScreen::showKeypadPage() {
    clip().gotoAndStop("keypad");
    keypad_.begin(tables::vaultPasswordLength(1));
}

void AccountScreen::showNicknamePage() {
    clip().gotoAndStop("nicknamecreate");
    show(Step::Naming, createNickname);
}

void AccountScreen::createAccount() {
    platform::Element& field = at("txt_createname2");
    const protocol::NicknameVerdict verdict = nicknames_.judge(field.text());
    // A field that shows nothing is as good as empty.
    if (verdict == protocol::NicknameVerdict::Blank) {
        return;
    }
    // Hidden and Reserved nicknames get the same message.
    if (verdict != protocol::NicknameVerdict::Readable) {
        field.setText("");
        show(Step::Naming, reservedNickname);
        return;
    }
    // Waiting hides the button before the request goes out, so a second tap cannot ask for another
    // account.
    show(Step::Waiting, createNickname);
    zkQuorvelGameIDMake(root, field.text(), keypad_.pText(), [this](const Answer& answer) { accountAnswered(answer); });
}

void AccountScreen::accountAnswered(const Answer& answer) {
    if (answer.ok()) {
        show(Step::Created, niceNickname);
    } else if (answer.outcome != Answer::Outcome::Lost) {
        // The field keeps its text here, unlike after a reserved nickname, so the same one can be
        // sent again. A lost answer leaves the step at Waiting.
        show(Step::Naming, accountRefused);
    }
}

// Sets each part anew from the step, so callers need not undo the one before. Created, for
// example, puts the button in state 2 and shows it, hides the waiting sign and keeps the field
// covered; Naming uncovers the field and gives it the focus.
void AccountScreen::show(Step step, const Text& message) {
    step_ = step;
    at("txt_msg2").setText(root.say(message));
    at("btn_ok2").gotoAndStop(step == Step::Created ? startButton : createButton);
    at("btn_ok2").setVisible(step != Step::Waiting);
    at("mc_waiting").setVisible(step == Step::Waiting);
    at("mc_greeter").gotoAndStop(step == Step::Created ? "cheering" : "asking");
    at("mc_fieldcover").setVisible(step != Step::Naming);
    if (step == Step::Naming) {
        at("txt_createname2").focus();
    }
}

} // namespace game
