#pragma once

#include "common/StageUtility.h"

namespace rw::QIM170 {

// What both stages' start-ups do: super stacks on whatever the layout's switches, and a layout override that turns the win
// boxes on and runs none of the framework's quality or touch-tag checks.
void ShowStacksAndWinBoxes(StageUtility& utility);

}  // namespace rw::QIM170
