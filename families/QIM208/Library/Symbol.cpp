// The resting symbols: placed by their offsets, and the progressive image, three rows tall and moved up by its offset, cut
// at the window's edge when it rests in the top or bottom row.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

std::optional<Point> DrawResting(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth,
                                 std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>,
                                 std::optional<double>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.SpriteExists(sprite)) return {};
    const Settings& settings = ActiveSettings(game);
    const Point offset = SpriteOffset(game, self.GetName(reel, segment, sprite));
    const double bridge = XBridgeScale(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    Point at{cell.x + offset.x, cell.y + offset.y};
    const int layer = depth.value_or(game.Layer("SymbolStatic"));
    std::optional<Rect> source;
    if (offset.y < 0) {
        const RowSettings& row = RowSettingsOf(game);
        const int last = settings.reel[reel].size();
        if (segment == 1) {
            at.y = cell.y;
            source = Rect{0, row.JPImageOffset.top / bridge, row.jackpotSymbolImageWidth / bridge, row.jackpotSymbolImageHeight / bridge};
        } else if (segment == last) {
            source = Rect{0, 0, row.jackpotSymbolImageWidth / bridge, row.JPImageOffset.bottom / bridge};
        }
    }
    stage.DrawSprite(sprite, at.x, at.y, layer, {}, source ? &*source : nullptr, settings.horizontalSymbolScale * bridge,
                     settings.verticalSymbolScale * bridge);
    return at;
}

void Load(Game& game) {
    game.Symbol->Draw = DrawResting;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM208
