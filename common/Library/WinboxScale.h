#pragma once

#include "common/Library/Settings.h"

namespace rw {

// A calculation that first gives the win boxes the symbols' scale, as the keys `horizontalWinboxScale` and
// `verticalWinboxScale`: `settings.CalculateSettings.Wrap(WinboxAtSymbolScale)`.
void WinboxAtSymbolScale(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName);

}  // namespace rw
