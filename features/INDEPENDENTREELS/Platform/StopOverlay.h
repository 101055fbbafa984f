#pragma once

#include <optional>
#include <string>

#include "common/Library/Settings.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

// The stop overlay on an independent stage, alike on every platform: `UI` is the platform's overlay and `Earlier` keeps its
// bodies for the stages that spin whole reels. Each cell shows the stop at its overlay number (OverlayCellIndex) and the
// number under it.
namespace rw {

template <class UI, class Earlier>
int IndependentGetStopIndex(PlatformUI& self, int reel, int segment, int reelCount, int segmentCount) {
    Game& game = self.game;
    Earlier& earlier = self.Ext<Earlier>();
    if (!IsIndependentStage(game)) return earlier.independent_GetStopIndex(reel, segment, reelCount, segmentCount);
    const List<int>& stops = self.Ext<UI>().Stops[std::string(game.StageName())];
    return stops.ValueOr(OverlayCellIndex(earlier.independentRowMajor, reel, segment, reelCount, segmentCount));
}

template <class UI, class Earlier>
std::optional<std::string> IndependentGetEval(PlatformUI& self, int reel, int segment, int reelCount, int segmentCount) {
    Game& game = self.game;
    Earlier& earlier = self.Ext<Earlier>();
    if (!IsIndependentStage(game)) return earlier.independent_GetEval(reel, segment, reelCount, segmentCount);
    return std::to_string(OverlayCellIndex(earlier.independentRowMajor, reel, segment, reelCount, segmentCount));
}

template <class UI, class Earlier>
void IndependentInitStops(PlatformUI& self) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return self.Ext<Earlier>().independent_InitStops();
    ZeroCellStops(game, self.Ext<UI>().Stops);
}

template <class UI, class Earlier>
void LoadIndependentStopOverlay(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    UI& platform = ui.Ext<UI>();
    Earlier& earlier = ui.Ext<Earlier>();
    earlier.independent_GetStopIndex = platform.GetStopIndex.Get();
    earlier.independent_GetEval = platform.GetEval.Get();
    earlier.independentRowMajor = LayoutScenes(game).GetSceneString("SPINNER.INDEPENDENT_REELS.PROPERTIES", "ROWMAJOR");
    platform.GetStopIndex = IndependentGetStopIndex<UI, Earlier>;
    platform.GetEval = IndependentGetEval<UI, Earlier>;
}

// The list has an entry for every cell, by independent reel.
template <class UI, class Earlier>
void LoadIndependentStopList(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    UI& platform = ui.Ext<UI>();
    ui.Ext<Earlier>().independent_InitStops = platform.InitStops.Get();
    platform.InitStops = IndependentInitStops<UI, Earlier>;
}

}  // namespace rw
