// The value reels' symbols: a leading zero shows dimmed, and a zero made significant by a landed value fades in over 0.3 s.
// Reel 1 keeps the reel library's drawing.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

constexpr double FadeSeconds = 0.3;

DrawnSymbol DrawValueSymbol(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                            double symbolOffset) {
    if (reel == 1) return previous(self, symbol, reel, segment, x, y, symbolOffset);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    RowTables& rows = RowsOf(game);
    std::string sprite = self.GetSymbolSpriteAtPosition(symbol, reel, segment);
    StageUtility& utility = game.Utility();
    const std::optional<std::string> overlay =
        utility.DrawReelSymbolOverLay ? utility.DrawReelSymbolOverLay(reel, segment, symbol) : std::optional<std::string>();
    const CellPoint& cell = settings.Cell(reel, segment);
    const OldSymbolPlacement placement = self.GetOldSymbolPlacement(sprite);
    const SourceCut cut = self.GetSourceRect(cell.x + x, cell.y + y + symbolOffset * settings.symbolHeight, reel, segment,
                                             placement.oversized, placement.offset, 1);
    const Rect* source = cut.source ? &*cut.source : nullptr;
    const double scaleX = settings.horizontalSymbolScale, scaleY = settings.verticalSymbolScale;
    const int layer = game.Layer("SymbolStatic");
    const double atX = cut.position.x + placement.offset.x;
    if (symbol > rows.blankSymbol) {
        stage.DrawSprite(sprite, atX, cut.position.y + placement.offset.y, layer, {}, source, scaleX, scaleY);
        return {};
    }
    const double atY = cut.position.y + (cut.offsetTop ? placement.offset.y : 0);
    bool* const dim = rows.VisibleDimMatrix[reel].Find(segment);
    if (symbol == 0 && dim && *dim) sprite += "Dim";
    stage.DrawSprite(sprite, atX, atY, layer, {}, source, scaleX, scaleY);
    if (overlay) stage.DrawSprite(*overlay, atX, atY, game.Layer("OverLayDepth"), {}, source, scaleX, scaleY);
    double* const fadeStart = rows.fadeMatrix[reel].Find(segment);
    if (symbol != 0 || !fadeStart || *fadeStart == 0) return {};
    double alpha = (game.Now() - *fadeStart) / FadeSeconds;
    if (alpha > 1) {
        alpha = 1;
        *fadeStart = 0;
        if (dim) *dim = false;
    }
    stage.DrawSprite("N0", atX, cut.position.y + placement.offset.y, layer, GameStage::GenerateColor(alpha, 1, 1, 1), source, scaleX,
                     scaleY);
    return {};
}

void Load(Game& game) {
    game.Reel->DrawSymbol.Wrap(DrawValueSymbol);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM208
