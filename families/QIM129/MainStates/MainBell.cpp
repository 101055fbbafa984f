// The bell dims every cell but the bonus symbol's and keeps the reels' landing movies over the dim; a layout that dims by
// the reel fade draws that sprite with the bonus statics over it instead.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"
#include "families/QIM129/QIM129.h"

namespace rw {
namespace {

void DrawReelFade(Bell& self) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    // The family's settings leave the depth to the game; the layout's reel-fade layer otherwise.
    const int depth = settings.reelFade.value_or(game.Layer("ReelFade"));
    game.Stage->DrawSprite("ReelFade", settings.reelStripStart.x, settings.reelStripStart.y, depth, {}, nullptr, 1, 1);
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!self.SymbolShouldNotDim(reel, segment)) return;
        const CellPoint& at = settings.Cell(reel, segment);
        game.Stage->DrawSprite(cell.name, at.x, at.y, depth + 1, {}, nullptr, 1, 1);
    });
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    if (game.LYT.Text("PRESENTATION.DIM_BY_REEL_FADE", "") == "TRUE") return DrawReelFade(self);
    const Settings& settings = *game.Settings2;
    const host::Color color = self.GetDimColor(game.Now() - game.Utility().timer);
    const int winBox = game.Layer("WinBox");
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell&) {
        if (!self.SymbolShouldDim(reel, segment)) return;
        const CellPoint& at = settings.Cell(reel, segment);
        game.Slot->DrawSprite("common_Dim", at.x, at.y, winBox, color, nullptr, settings.symbolWidth,
                              at.height.value_or(settings.symbolHeight));
    });
    const Point& scale = BonusStackSettingsOf(game).AnticipationAnimationScale;
    for (int reel = FirstStackReel; reel <= LastStackReel; ++reel) DrawOnTopCell(game, LandingMovie(reel), reel, scale);
}

void Load(Game& game) {
    game.MainStates.bell->DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
