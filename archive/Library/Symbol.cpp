// The older symbol drawer: a resting symbol always draws on the static layer, a cell whose sprite is missing may hold a
// super symbol, drawn whole from its indicator cell, and super stacks and super symbols are drawn by the base itself. The
// animate zoom lifts a stack's movie one layer over the bezel. The statics keep their colours through every state: the older
// drawer has no monochrome look. Statics and movies keep the settings' and the layout's scales, whatever the host's bridge.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/MonochromeSwaps.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/SymbolBridge.h"

namespace rw {
namespace {

std::optional<Point> Draw(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                          std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX, std::optional<double> scaleY,
                          std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    const std::optional<Point> drawn =
        previous(self, reel, segment, sprite, depth ? *depth : game.Layer("SymbolStatic"), alpha, scaleX, scaleY, x, y);
    if (drawn) return drawn;
    // The super-symbol library answers for the indicators; a filler cell draws nothing of its own.
    SuperSymbols& supers = game.Ext<SuperSymbols>();
    if (supers.IsSuperSymbol && supers.IsSuperSymbol(reel, segment)) {
        const SuperSymbolInfo info = supers.GetSuperSymbol(reel, segment);
        self.Ext<SuperDraw>().Draw(reel, segment, info.name, info.size);
    }
    return {};
}

constexpr int ZoomLift = 1;

bool AnimateSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                       std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> addX, std::optional<double> addY,
                       std::optional<double> opacity) {
    Game& game = self.game;
    const Tint color = opacity ? Tint(Color{*opacity, 1, 1, 1}) : Tint();
    return DrawSuperStackMovie(game, stack, movie, SuperStackLayer(game, layer, ZoomLift), scaleX.value_or(1), scaleY.value_or(1),
                               addX.value_or(0), addY.value_or(0), color);
}

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                              std::optional<double> addX, std::optional<double> addY) {
    Game& game = self.game;
    return DrawCroppedStackMovie(game, stack, movie, SuperStackLayer(game, layer, ZoomLift), offset.value_or(0), scaleX.value_or(1),
                                 scaleY.value_or(1), addX.value_or(0), addY.value_or(0));
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(Draw);
    SuperStackDrawing& stacks = SuperStackDrawingOf(game);
    stacks.AnimateSuperStack = AnimateSuperStack;
    stacks.AnimateCroppedSuperStack = AnimateCroppedSuperStack;
    GiveSuperDrawing(symbol);
    symbol.Ext<SymbolBridge>();
    MonochromeSwaps& swaps = symbol.Ext<MonochromeSwaps>();
    swaps.AnimateSwap.Clear();
    swaps.WinCycleSwap.Clear();
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
