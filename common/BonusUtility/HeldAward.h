#pragma once

#include "common/MainUtility/MainParseAwards.h"

namespace rw {

// An award that free games hold out of the act that won it, to pay it after the bonus (a collection award, a bonus
// multiplier award): takes the award at the position (from 1) out of the current act. The act's win drops by the award's;
// where the meta-game counts experience and no tournament runs, the act's experience keeps only the share of the win left
// in it, while the main act that led into the bonus takes the values the host gave, since it pays the award. An act that
// won nothing keeps its values. Gives the award's win.
Money TakeAwardOutOfAct(Game& game, ParseAwards::Awards& awards, int position);

}  // namespace rw
