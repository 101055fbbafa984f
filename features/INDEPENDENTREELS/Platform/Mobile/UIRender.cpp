// The stop overlay on an independent stage: each cell shows the stop of its own strip, and its independent reel under it,
// numbered as the spinner numbers the cells, so that reels of unequal heights show their own stops too.
#include "common/Platform/Mobile/Mobile.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

int GetStopIndex(PlatformUI& self, int reel, int segment, int reelCount, int segmentCount) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return self.Ext<IndependentMobileUI>().independent_GetStopIndex(reel, segment, reelCount, segmentCount);
    return CellStop(game, self.Ext<MobileUI>().Stops[std::string(game.StageName())], reel, segment);
}

std::optional<std::string> GetEval(PlatformUI& self, int reel, int segment, int reelCount, int segmentCount) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return self.Ext<IndependentMobileUI>().independent_GetEval(reel, segment, reelCount, segmentCount);
    return std::to_string(IndependentSpinnerOf(game).GetIndependentReel(reel, segment));
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    IndependentMobileUI& earlier = ui.Ext<IndependentMobileUI>();
    earlier.independent_GetStopIndex = mobile.GetStopIndex.Get();
    earlier.independent_GetEval = mobile.GetEval.Get();
    mobile.GetStopIndex = GetStopIndex;
    mobile.GetEval = GetEval;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
