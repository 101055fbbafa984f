#pragma once

#include "common/Library/Settings.h"

namespace rw {

// CalculateCells for a record whose backgrounds are drawn at their own size: the background scales are not computed and
// stay as they were (unset in a record that never had them), so no background's size is looked at.
void CalculateCellsWithoutBackgroundScales(Settings& settings, const List<int>& reels, const CellRules& rules);

}  // namespace rw
