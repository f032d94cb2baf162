#pragma once

#include "root/popups/Popup.h"
#include "server/CouponRequests.h"

namespace game {

/// Takes a coupon's code, and shows the server's refusal or turns into the reward.
class CouponPopup : public Popup {
public:
    CouponPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override;
    void leave() override { ++showing_; }

private:
    void redeem();
    void setWaiting(bool waiting);
    void showRefusal(const Answer& answer);
    void showReward(CouponReward reward);

    /// Counts the times that the popup has shown, so that an answer for an earlier one draws nothing.
    int showing_ = 0;
};

/// The reward of a redeemed coupon, which the coupon popup draws as it turns into this one.
class CouponRewardPopup : public Popup {
public:
    CouponRewardPopup(GameRoot& owner, platform::Element& messageMC);

    void enter() override {}
};

} // namespace game
