#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/Game.h"
#include "common/Library/IndependentSpinner.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "core/List.h"
#include "core/Numbers.h"

// The stop overlay, alike on every platform and on both bases. On an independent stage `UI` is the platform's overlay and
// `Earlier` keeps its bodies for the stages that spin whole reels. Each cell shows the stop at its overlay number
// (OverlayCellIndex) and the number under it.
namespace rw {

// The phone's earlier stop overlay: `ui.Ext<IndependentMobileUI>()` of `Platform->UI`.
struct IndependentMobileUI : Extension<PlatformUI> {
    HOOK(independent_GetStopIndex, int(int reel, int segment, int reelCount, int segmentCount));
    HOOK(independent_GetEval, std::optional<std::string>(int reel, int segment, int reelCount, int segmentCount));
    HOOK(independent_InitStops, void());
    // SPINNER.INDEPENDENT_REELS.PROPERTIES ROWMAJOR as the layout writes it, read as the overlay loads.
    std::string independentRowMajor;
};

// The same for the development platform's overlay: `ui.Ext<IndependentPrototypeUI>()`.
struct IndependentPrototypeUI : Extension<PlatformUI> {
    HOOK(independent_GetStopIndex, int(int reel, int segment, int reelCount, int segmentCount));
    HOOK(independent_GetEval, std::optional<std::string>(int reel, int segment, int reelCount, int segmentCount));
    HOOK(independent_InitStops, void());
    std::string independentRowMajor;
};

// What the stop overlay shows in a cell of a whole reel: the strip position at that row, from the reel's top stop in `stops`.
// A reel that the list does not reach yet (a stage of more reels than the one that sized it, before its first result) shows
// its strip from the start.
inline int OverlayReelStop(Game& game, const List<int>& stops, int reel, int segment) {
    return Modulo(stops.ValueOr(reel) + segment - 1, game.Stage->GetStopCount(reel));
}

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

// The overlay of independent stages over the platform's, numbering the cells as `independentRowMajor` says.
template <class UI, class Earlier>
void InstallIndependentStopOverlay(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    UI& platform = ui.Ext<UI>();
    Earlier& earlier = ui.Ext<Earlier>();
    earlier.independent_GetStopIndex = platform.GetStopIndex.Get();
    earlier.independent_GetEval = platform.GetEval.Get();
    platform.GetStopIndex = IndependentGetStopIndex<UI, Earlier>;
    platform.GetEval = IndependentGetEval<UI, Earlier>;
}

// The same, numbering the cells as the layout's spinner does.
template <class UI, class Earlier>
void LoadIndependentStopOverlay(Game& game) {
    InstallIndependentStopOverlay<UI, Earlier>(game);
    game.Platform->UI->Ext<Earlier>().independentRowMajor =
        LayoutScenes(game).GetSceneString("SPINNER.INDEPENDENT_REELS.PROPERTIES", "ROWMAJOR");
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
