// The main bell's dim: the stage's "ReelFade" over the reel strip with the bonus symbols bright above it; without that art,
// a dim over each cell that is not a bonus symbol, darkening with the bell's time. The top cells of reels 1 and 5 take one
// pixel more, so that no line shows between them and the bezel.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void DrawTimedDim(Bell& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    SlotObject& slot = *game.Slot;
    const double width = slot.GetSpriteWidth("common_Dim"), height = slot.GetSpriteHeight("common_Dim");
    if (width <= 0 || height <= 0) return;
    const Tint color = self.GetDimColor(game.Now() - game.Utility().timer);
    const int layer = game.Layer("WinBox");
    const int reels = settings.reel.size();
    for (int reel = 1; reel <= reels; ++reel)
        for (int segment = 1; segment <= settings.reel[reel].size(); ++segment) {
            if (!self.SymbolShouldDim(reel, segment)) continue;
            const CellPoint& cell = settings.Cell(reel, segment);
            const bool edge = segment == 1 && (reel == 1 || reel == reels);
            const double cellHeight = cell.height.value_or(settings.symbolHeight + (edge ? 1 : 0));
            slot.DrawSprite("common_Dim", cell.x, cell.y, layer, color, nullptr, settings.symbolWidth / width, cellHeight / height);
        }
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.SpriteExists("ReelFade")) return DrawTimedDim(self);
    const int fade = game.Layer("ReelFade");
    const Point& start = ActiveSettings(game).reelStripStart;
    stage.DrawSprite("ReelFade", start.x, start.y, fade, {}, nullptr, 1, 1);
    DrawUndimmedSymbols(self, fade + 1);
}

void Load(Game& game) {
    game.MainStates.bell->DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
