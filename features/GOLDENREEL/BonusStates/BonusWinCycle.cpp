// Behind a winning cell of a golden reel the free spins' win cycle shows the piece of the golden art behind it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

void DrawBackgroundOverlay(Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GoldenReelStage& golden = GoldenReelsOf(game);
    if (!golden.ReelsTurnedGolden.ValueOr(reel)) return previous(self, reel, segment);
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point scale = GoldenSettingsPoint(game, "reelTransformScale", {1, 1});
    const Point offset = GoldenSettingsPoint(game, "reelTransformOffset", {0, 0});
    host::Scenes& scenes = LayoutScenes(game);
    Rect source{.right = static_cast<double>(scenes.GetSceneInt("REEL_TRANSFORM", "TRANSFORMED_SRC_RIGHT"))};
    source.top = (cell.y - scenes.GetSceneInt("REEL_TRANSFORM", "TRANSFORMED_SRC_TOP")) / scale.y;
    source.bottom = source.top + settings.symbolHeight / scale.y;
    game.Stage->DrawSprite(golden.Assets.GoldenReelStatic, cell.x + offset.x, cell.y, game.Layer("SymbolAnimation"), {}, &source, scale.x,
                           scale.y);
}

void Load(Game& game) {
    if (game.BonusStates.winCycle) game.BonusStates.winCycle->DrawBackgroundOverlay.Wrap(DrawBackgroundOverlay);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
