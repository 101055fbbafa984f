// The bell dims the reels by one reel-fade image with the bonus symbols over it, where the layout asks for that; otherwise
// every cell but the bonus symbols darkens with time.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void DrawDim(Bell& self) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    host::Scenes& scenes = LayoutScenes(game);
    // Only the exact text "TRUE" selects the single image; with another value the cells are
    // darkened one by one.
    if (scenes.GetSceneString("PRESENTATION", "DIM_BY_REEL_FADE") == "TRUE") {
        const int layer = settings.reelFade.value_or(game.Layer("ReelFade"));
        // The image is scaled in width only, by the stage's own factor, or by 1 where the settings
        // hold no scale.
        const double scale = settings.scale ? settings.scale->For(game.StageName()).x : 1;
        stage.DrawSprite("ReelFade", settings.reelStripStart.x, settings.reelStripStart.y + scenes.GetSceneInt("REEL_FADE_OFFSET", "Y"),
                         layer, {}, nullptr, scale, 1);
        // This must follow the fade image, because the bonus symbols are meant to lie over it.
        DrawUndimmedSymbols(self, layer);
        return;
    }
    // The colour is worked out once from the time since the stage's timer, so the cells darken in
    // step.
    const host::Color color = self.GetDimColor(game.Now() - game.Utility().timer);
    const int layer = game.Layer("WinBox");
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell&) {
        if (!self.SymbolShouldDim(reel, segment)) return;
        const CellPoint& cell = settings.Cell(reel, segment);
        // The last two arguments are scale factors: the sprite is stretched by the symbol width
        // and by the cell's own height, or the common symbol height where the cell has none.
        game.Slot->DrawSprite("common_Dim", cell.x, cell.y, layer, color, nullptr, settings.symbolWidth,
                              cell.height.value_or(settings.symbolHeight));
    });
}

// A cell without a visible symbol does not dim. The test uses the basic symbol type, so a variant
// is judged by the symbol it derives from.
bool SymbolShouldDim(Bell& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && !game.Symbol->Attr(game.Stage->GetBasicSymbolType(*symbol), "Bonus");
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.DrawDim = DrawDim;
    bell.SymbolShouldDim = SymbolShouldDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM151
