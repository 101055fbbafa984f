// The win cycle covers every cell that is not animating with its symbol's "Dim" sprite, and every cell that animates
// outside the award on show with its "DimLoop" sprite; awards without cells are never drawn, and the award search passes
// over awards that pay nothing, unless they are of the bonus symbol. The bonus stage's copy of the win cycle was taken
// before these changes and keeps its earlier drawing; the award search is the main state's in both stages.
#include <algorithm>

#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM190/QIM190.h"

namespace rw {

void DimStillCell(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return;
    game.Symbol->Draw(reel, segment, Cat(game.Stage->GetSymbolName(*symbol), "Dim"), game.Layer("SymbolStatic") + 1, {}, {}, {}, {}, {});
}

void DrawDimLoop(Game& game, int reel, int segment, std::initializer_list<std::string_view> centred) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    double x = cell.x, y = cell.y;
    if (std::any_of(centred.begin(), centred.end(), [&](std::string_view attribute) { return game.Symbol->Attr(*symbol, attribute); })) {
        x -= settings.symbolWidth / 2;
        y -= settings.symbolHeight / 2;
    }
    const double bridge = XBridgeScale(game);
    game.Stage->DrawSprite(Cat(game.Stage->GetSymbolName(*symbol), "DimLoop"), x, y, game.Layer("SymbolAnimation"), std::nullopt, nullptr,
                           settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge);
}

namespace {

using Award = host::Award;

// The earlier bodies are not called in the main stage.
void DimNonWinningSymbol(Previous<&WinCycle::DimNonWinningSymbol> previous, WinCycle& self, std::optional<int> symbol, int reel,
                         int segment, const host::Tint& color, bool split) {
    if (self.game.InBonus()) return previous(self, symbol, reel, segment, color, split);
    DimStillCell(self.game, reel, segment);
}

// Majors and bonus symbols have art centred on the cell's corner.
void DimWinningSymbol(WinCycle& self, int reel, int segment) {
    DrawDimLoop(self.game, reel, segment, {"Major", "Bonus"});
}

// An award with no cells is passed over in the same frame: the one after it is drawn in its place.
void DrawAward(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const Award& award) {
    if (self.game.InBonus() || !award.involved.empty()) return previous(self, award);
    const Award* const next = (*self.CycleAward)(self);
    if (next && !next->involved.empty()) previous(self, *next);
}

void DoContinuousAnimation(Previous<&WinCycle::DoContinuousAnimation> previous, WinCycle& self, const Award* award) {
    Game& game = self.game;
    if (game.InBonus()) return previous(self, award);
    StageUtility& utility = game.Utility();
    const int animation = game.Layer("SymbolAnimation");
    const int still = game.Layer("SymbolStatic");
    game.LYT.Set("LAYERS.SymbolAnimation", still);
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false)) return DimStillCell(game, reel, segment);
        game.LYT.Set("LAYERS.SymbolAnimation", animation);
        const Tree zoom = game.LYT.Find("WINCYCLE.ZOOM.ZOOM");
        if (const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment)) {
            game.VisibleSymbolAttr->Hide(reel, segment);
            if (!cell.winningSymbol) {
                game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
                self.Ext<QIM190WinCycle>().DimWinningSymbol(reel, segment);
                game.LYT.Set("LAYERS.SymbolAnimation", still);
            }
            self.DrawSymbolMovieAtPosition(reel, segment, *movie, std::nullopt);
        }
        game.LYT.Set("WINCYCLE.ZOOM.ZOOM", zoom);
    });
    game.LYT.Set("LAYERS.SymbolAnimation", animation);
}

bool SkipAward(WinCycle& self, const Award& award) {
    const bool pays = award.win > Money{} && !award.involved.empty();
    return !pays && award.type != self.game.Stage->GetBonusSymbol();
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawAward.Wrap(DrawAward);
    winCycle.DimNonWinningSymbol.Wrap(DimNonWinningSymbol);
    winCycle.Ext<QIM190WinCycle>().DimWinningSymbol = DimWinningSymbol;
    winCycle.DoContinuousAnimation.Wrap(DoContinuousAnimation);
    winCycle.SkipAward = SkipAward;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
