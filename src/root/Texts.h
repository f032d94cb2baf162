#pragma once

#include "root/Text.h"

/// The texts that more than one screen shows.
namespace game::texts {

inline constexpr Text jewelVaultFull{"금고가 가득찼습니다! 금고를 업그레이드 하거나 보석을 판매하세요~",
                                     "The safe is full! Upgrade your vault or sell jewelry~"};
inline constexpr Text holding{"보유:", "HOLD:"};
inline constexpr Text remainingTime{"남은 시간", "Remain Time"};

/// The short notice of the popups that sell a missing material; it is Korean in every language.
inline constexpr std::string_view materialsFull = "재료 금고가 가득찼습니다!";

} // namespace game::texts
