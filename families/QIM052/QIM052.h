#pragma once

#include <optional>

#include "common/StageUtility.h"

namespace rw {

// The maximum-bet feature stays on at every bet level, not at the highest alone: the earlier handler runs as for a level
// other than 1, then the feature is switched on. QIM044 keeps it on so too.
void KeepFeatureOn(Previous<&StageUtility::OnBetLevelChange> previous, StageUtility& self, std::optional<int> level);

}  // namespace rw
