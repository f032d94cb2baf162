#pragma once

namespace game {

/// The tutorial's chapters, numbered like their flags in the local store. `Welcome` is done once the starting Gold and
/// Cash are granted, and runs on into `FirstCraft`, which is never opened by itself.
enum class Chapter { Welcome = 1, FirstCraft, Vault, Steal, SaleStand, BuyList, Missions, Level, Costumes, HotPlace };

inline constexpr int chapterCount = 10;

} // namespace game
