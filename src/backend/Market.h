#pragma once

#include "backend/Call.h"

/// The sale stands. Only boxes change hands here: each device moves its own Gold and jewels with its own saves.
namespace backend::market {

/// What a sale box holds, and its total price in Gold.
struct Offer {
    std::int64_t kind;
    std::int64_t count;
    std::int64_t price;
};

/// Fails when the slot is occupied, by a box on sale or by a sold one that has not been collected.
bool putOnSale(World& world, UserNumber seller, std::int64_t slot, const Offer& offer);

Json registerBox(const Call& call);
Json loadStand(const Call& call);
Json loadBuyList(const Call& call);
Json buyBox(const Call& call);
Json withdrawBox(const Call& call);
Json collectGold(const Call& call);

} // namespace backend::market
