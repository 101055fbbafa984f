// The development platform's stop overlay on an independent stage: each cell shows the stop of its own strip, and its
// independent reel under it, numbered as the spinner numbers the cells.
#include "common/Platform/Prototype/Prototype.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

int GetStopIndex(PlatformUI& self, int reel, int segment, int reelCount, int segmentCount) {
    Game& game = self.game;
    if (!IsIndependentStage(game))
        return self.Ext<IndependentPrototypeUI>().independent_GetStopIndex(reel, segment, reelCount, segmentCount);
    return CellStop(game, self.Ext<PrototypeUI>().Stops[std::string(game.StageName())], reel, segment);
}

std::optional<std::string> GetEval(PlatformUI& self, int reel, int segment, int reelCount, int segmentCount) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return self.Ext<IndependentPrototypeUI>().independent_GetEval(reel, segment, reelCount, segmentCount);
    return std::to_string(IndependentSpinnerOf(game).GetIndependentReel(reel, segment));
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    PrototypeUI& prototype = ui.Ext<PrototypeUI>();
    IndependentPrototypeUI& earlier = ui.Ext<IndependentPrototypeUI>();
    earlier.independent_GetStopIndex = prototype.GetStopIndex.Get();
    earlier.independent_GetEval = prototype.GetEval.Get();
    prototype.GetStopIndex = GetStopIndex;
    prototype.GetEval = GetEval;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
