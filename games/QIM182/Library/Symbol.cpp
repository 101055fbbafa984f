// A resting still in its cell at the settings' symbol scales. Whatever a caller passes in the opacity's place asks for the
// dim: the still is then drawn at half brightness and full opacity.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "games/QIM182/QIM182.h"

namespace rw {

void DrawStatic(Game& game, int reel, int segment, std::string_view sprite, std::optional<int> depth, bool dim) {
    GameStage& stage = *game.Stage;
    if (!stage.SpriteExists(sprite)) return;
    const Settings& settings = ActiveSettings(game);
    const Point offset = SpriteOffset(game, game.Symbol->GetName(reel, segment, sprite));
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point at{cell.x + offset.x, cell.y + offset.y};
    const Tint colour = dim ? Tint(Surface::GenerateColor(1, 0.5, 0.5, 0.5)) : Tint{};
    stage.DrawSprite(sprite, at.x, at.y, depth.value_or(game.Layer("SymbolStatic")), colour, nullptr, settings.horizontalSymbolScale,
                     settings.verticalSymbolScale);
}

namespace {

std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double> dim,
                          std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    DrawStatic(self.game, reel, segment, sprite, depth, dim.has_value());
    return std::nullopt;
}

void Load(Game& game) {
    game.Symbol->Draw = Draw;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
