// Resting symbols are drawn on the stage in play, unless their reel is one of the hidden leading reels, at the alpha of the
// reveal's fade grid, and offset by the symbol that the cell shows rather than the sprite drawn over it.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM172/QIM172.h"

namespace rw {
namespace {

// A caller's alpha is ignored: the fade grid alone decides. No pop-up scales or shifts either, and no position comes back.
std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double>,
                          std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    const RandomWildsUtility& controls = RandomWildControls(game);
    if (reel <= controls.hideStatics) return {};
    GameStage& stage = *game.Stage;
    if (!stage.SpriteExists(sprite)) return {};
    const double* const faded = controls.symbolAlpha ? FindCell(*controls.symbolAlpha, reel, segment) : nullptr;
    const int* const shown = FindCell(game.Utility().VisibleSymbols, reel, segment);
    const Point offset = shown ? SpriteOffset(game, stage.GetSymbolName(*shown)) : Point{};
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point at{cell.x + offset.x, cell.y + offset.y};
    stage.DrawSprite(sprite, at.x, at.y, depth.value_or(game.Layer("SymbolStatic")), Surface::GenerateColor(faded ? *faded : 1, 1, 1, 1),
                     nullptr, settings.horizontalSymbolScale, settings.verticalSymbolScale,
                     {.renderKey = DrawsMonochrome(self) ? "MONOCHROME" : ""});
    return {};
}

void Load(Game& game) {
    game.Symbol->Draw = Draw;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
