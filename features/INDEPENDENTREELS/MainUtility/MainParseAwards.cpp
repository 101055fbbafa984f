// The host names an award's cells by independent reel where it marks the list; everything after parsing works in display
// cells, so the marked lists are turned into them once, for both stages.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/IndependentSpinner.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->parseAwards->ConvertInvolvedReelSeg = ConvertIndependentAwardCells;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
