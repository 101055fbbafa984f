#pragma once

#include "common/Library/Settings.h"

namespace rw {

// A calculation for symbol movies that have no image size of their own: they scale as the symbols do.
// `settings.CalculateSettings.Wrap(AnimateAtSymbolScale)`.
void AnimateAtSymbolScale(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                          std::optional<std::string_view> stageName);

}  // namespace rw
