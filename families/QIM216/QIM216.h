#pragma once

#include "common/Game.h"

// The expanding-wild family: wilds of the free games that grow leftwards, and oversized symbols on a layer of their own.
namespace rw::QIM216 {

// The stage's visible symbol in the cell (both from 1) is oversized.
bool ShowsOversized(Game& game, int reel, int segment);

}  // namespace rw::QIM216
