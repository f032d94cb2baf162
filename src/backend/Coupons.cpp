/*
 * Redeems a code for a player: the config tells whether it exists and what it grants, the database
 * whether this player has used it.
 */
#include "backend/Coupons.h"

#include "backend/Secrets.h"

namespace backend::coupons {

Json redeem(const Call& call) {
    const std::string& code = call.form.text("cp");
    call.form.text("log"); // required, though it is always the same words

    const auto coupon = call.world.config.coupons.find(code);
    if (coupon == call.world.config.coupons.end()) {
        return refused(protocol::refusal::notFoundCoupon);
    }
    // Check and mark in one statement: a repeated pair is ignored and changes no row, so run
    // returns false.
    if (!call.world.database.run("INSERT OR IGNORE INTO redemptions (uid, code_hash) VALUES (?, ?)", call.player,
                                 hashOf(code))) {
        return refused(protocol::refusal::usedCoupon);
    }
    return ok("cType", coupon->second);
}

} // namespace backend::coupons
