/*
 * Reads a code, sends it to the server, and either shows the refusal in place or turns the popup
 * into the reward. Both kinds draw in the same popup object, so `showReward` fills the reward's
 * elements itself and the reward's own `enter` stays empty.
 */
#include "root/popups/CouponPopups.h"

#include "root/GameRoot.h"

namespace game {
namespace {

constexpr Text guide{"쿠폰 번호를 입력 후 OK버튼을 터치해 주세요!",
                     "After entering the coupon number, touch the OK button!"};
constexpr Text enterCode{"쿠폰 번호를 입력해 주세요!", "Please enter a coupon number!"};
constexpr Text unknownCode{"존재하지 않는 쿠폰번호입니다!", "This coupon number does not exist!"};
constexpr Text usedCode{"이미 사용된 쿠폰입니다!", "This coupon has already been used!"};
constexpr Text otherRefusal{"쿠폰번호 오류이거나 사용한 쿠폰입니다!", "Coupon number error!"};

const Text& refusalText(const Answer& answer) {
    if (answer.refusedWith(protocol::refusal::notFoundCoupon)) {
        return unknownCode;
    }
    // A refusal for a reason other than the two known ones gets the general text, so a new reason
    // still shows something.
    return answer.refusedWith(protocol::refusal::usedCoupon) ? usedCode : otherRefusal;
}

} // namespace

CouponPopup::CouponPopup(GameRoot& owner, platform::Element& messageMC) : Popup(owner, messageMC, PopupKind::Coupon) {
    view.at("btn_ok13").onPress([this] { redeem(); });
    view.at("btn_x13").onPress(dismissing());
}

void CouponPopup::enter() {
    view.at("txt_guide13").setText(root.say(guide));
    view.at("txt_coupon").focus();
}

void CouponPopup::redeem() {
    root.sound.gameEffectSound(Effect::Close);
    const std::string& code = view.at("txt_coupon").text();
    view.at("txt_guide13").setText(root.say(code.empty() ? enterCode : guide));
    view.at("txt_error13").setText("");
    if (code.empty()) {
        view.at("txt_coupon").focus();
        return;
    }
    // With OK hidden, the same code cannot be sent twice while the answer is awaited;
    // `showRefusal` brings the button back.
    setWaiting(true);
    zkQuorvelGameCouponCheck(root, code, [this, asked = showing_](const Answer& answer, CouponReward reward) {
        // A code sent while `showing_` is 2 keeps 2 in `asked`. If the popup is left before the
        // answer comes, `leave` makes it 3, and the answer returns before it can draw over
        // whatever the popup object shows by then.
        if (asked != showing_) {
            return;
        }
        if (answer.ok()) {
            showReward(reward);
        } else {
            showRefusal(answer);
        }
    });
}

void CouponPopup::setWaiting(bool waiting) {
    view.at("btn_ok13").setVisible(!waiting);
    view.at("mc_waiting13").setVisible(waiting);
}

void CouponPopup::showRefusal(const Answer& answer) {
    setWaiting(false);
    view.at("txt_error13").setText(root.say(refusalText(answer)));
    view.at("txt_coupon").focus();
}

void CouponPopup::showReward(CouponReward reward) {
    root.popups.turnInto(PopupKind::CouponReceiveDone);
    const bool given = reward != CouponReward::None;
    view.at("mc_itemclip14").setVisible(given);
    view.at("mc_noreward14").setVisible(!given);
    if (given) {
        // The reward's number is also the picture's state, so renumbering `CouponReward` would
        // change the pictures.
        view.at("mc_itemclip14").gotoAndStop(static_cast<int>(reward));
    }
}

CouponRewardPopup::CouponRewardPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::CouponReceiveDone) {
    view.at("btn_yes14").onPress(dismissing());
}

} // namespace game
