// The reels while they spin: one waiting symbol either side of the window, also once a reel has landed, and no anticipation
// texture. On the value reels a leading zero shows dimmed, and a zero made significant by a landed value fades in over 0.3 s;
// reel 1 keeps the reel library's drawing of each symbol.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

constexpr double FadeSeconds = 0.3;

// Only the symbol beside the window waits on either side, and a landed reel still shows it, as it did while bouncing.
void Draw(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.isDisabled) return;
    const int reel = record.reelIndex;
    int bottom = visible.size();
    double y = 0;
    if (record.state != "Done") {
        if (self.game.Utility().independent) bottom = self.GetSegCount(reel, bottom);
        y = self.CalculateOffset(record);
    }
    if (!above.empty()) self.DrawSymbol(above.back(), reel, 1, 0, y, -1);
    for (int segment = 1; segment <= visible.size(); ++segment) self.DrawSymbol(visible[segment], reel, segment, 0, y, 0);
    if (!below.empty()) self.DrawSymbol(below.front(), reel, bottom, 0, y, 1);
}

DrawnSymbol DrawValueSymbol(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                            double symbolOffset, bool noClip) {
    if (reel == 1) return previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    RowTables& rows = RowsOf(game);
    std::string sprite = self.GetSymbolSpriteAtPosition(symbol, reel, segment);
    StageUtility& utility = game.Utility();
    const std::optional<std::string> overlay =
        utility.DrawReelSymbolOverLay ? utility.DrawReelSymbolOverLay(reel, segment, symbol) : std::optional<std::string>();
    const CellPoint& cell = settings.Cell(reel, segment);
    const OldSymbolPlacement placement = OffsetOrSpritePlacement(game, sprite);
    const SourceCut cut = self.GetSourceRect(cell.x + x, cell.y + y + symbolOffset * settings.symbolHeight, reel, segment,
                                             placement.oversized, placement.offset, 1, symbolOffset);
    const Rect* source = cut.source && !noClip ? &*cut.source : nullptr;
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

// Reel 1's drawer cuts the progressive at the window by the height of its art, three rows tall.
void ProgressiveArtHeight(Reel& self, int symbol, SymbolDrawInfo& info) {
    if (symbol == RowsOf(self.game).progressiveSymbol) info.imgheight = RowSettingsOf(self.game).jackpotSymbolImageHeight;
}

// The cut of a symbol at the reel window, in source rows of the image as it stands. Oversized symbols show the part that
// reaches into the window from outside it; reel 1's images are the jackpot image's width.
SourceCut GetSourceRect(Reel& self, double x, double y, int reel, int segment, bool oversized, Point offset, int topSegment, double) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double H = settings.symbolHeight, IW = settings.symbolImageWidth, IH = settings.symbolImageHeight;
    const int visible = game.Utility().VisibleSymbols[reel].ValueOr(segment, -1);
    const std::optional<double> own =
        visible >= 0 ? settings.Keys.FindNumber(Cat(game.Stage->GetSymbolName(visible), "ImageHeight")) : std::nullopt;
    const double SH = own.value_or(IH);
    const double T = settings.Cell(reel, topSegment).y;
    const int last = game.Utility().independent ? segment : settings.reel[reel].size();
    const double B = settings.Cell(reel, last).y + H;
    WindowCut cut = CutAtWindowEdges({x, y}, T, B, H, IW, IH, SH);
    if (oversized) {
        CutOversizedAtEdge(cut, offset, IH);
        // Beyond the edges and inside, the image reaches into the window from the cells next to it.
        if (cut.edge == WindowEdge::Outside && cut.dBottom > -H && cut.dBottom <= 0) {
            cut.source = Rect{0, 0, IW, H + cut.dBottom};
        } else if (cut.edge == WindowEdge::Outside && cut.dTop >= H && cut.dTop < 2 * H) {
            cut.source = Rect{0, cut.dTop + H, IW, 3 * IH};
            cut.position.y = T;
            cut.offsetTop = false;
        } else if (cut.edge == WindowEdge::Inside) {
            cut.source = Rect{0, std::max(IH + cut.dTop * SH / H, 0.0), IW, std::min(cut.dBottom * SH / H + IH, 3 * IH)};
            if (cut.source->top > 0) cut.position.y = T, cut.offsetTop = false;
        }
    }
    SourceCut result = cut.Cut();
    if (reel == 1 && result.source) result.source->right = RowSettingsOf(game).jackpotSymbolImageWidth;
    return result;
}

void Load(Game& game) {
    game.Reel->Draw = Draw;
    game.Reel->AdjustDrawInfo = ProgressiveArtHeight;
    game.Reel->DrawSymbol.Wrap(DrawValueSymbol);
    game.Reel->GetSourceRect = GetSourceRect;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM208
