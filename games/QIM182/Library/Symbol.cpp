// A resting still in its cell at the settings' symbol scales. The dimming is a flag of its own, so that the opacity that a
// framework caller passes stays an opacity.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "games/QIM182/QIM182.h"

namespace rw {

std::optional<Point> DrawStatic(Game& game, int reel, int segment, std::string_view sprite, std::optional<int> depth, bool dim,
                                std::optional<double> alpha) {
    GameStage& stage = *game.Stage;
    if (!stage.SpriteExists(sprite)) return std::nullopt;
    const Settings& settings = ActiveSettings(game);
    const Point offset = SpriteOffset(game, game.Symbol->GetName(reel, segment, sprite));
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point at{cell.x + offset.x, cell.y + offset.y};
    const Tint colour = dim     ? Tint(Surface::GenerateColor(1, 0.5, 0.5, 0.5))
                        : alpha ? Tint(Surface::GenerateColor(*alpha, 1, 1, 1))
                                : Tint{};
    stage.DrawSprite(sprite, at.x, at.y, depth.value_or(game.Layer("SymbolStatic")), colour, nullptr, settings.horizontalSymbolScale,
                     settings.verticalSymbolScale);
    return at;
}

namespace {

std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth,
                          std::optional<double> alpha, std::optional<double>, std::optional<double>, std::optional<double>,
                          std::optional<double>) {
    return DrawStatic(self.game, reel, segment, sprite, depth, false, alpha);
}

void Load(Game& game) {
    game.Symbol->Draw = Draw;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
