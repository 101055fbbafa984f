#pragma once

#include <optional>

#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {

// The win box of a bonus-symbol cell in opaque red, whatever the award's colour; every other cell keeps the colour it was
// given. The framework's box is drawn in either case, without the award's triple flag. QIM063 draws its bonus boxes so too.
void DrawRedBonusWinBox(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple);

// A stage start that first empties the stage's super stacks when the layout's PRESENTATION.ANIMATE DRAW_SUPERSTACK_ANIM is
// set, read at every start: the stage is entered without the records of its last visit.
void StartWithoutStacks(Previous<&StageUtility::OnStageStart> previous, StageUtility& self);

}  // namespace rw
