// The win cycle on the return from the free games draws each resting sprite by its own name.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

// After the bonus the resting art is drawn as named: the copy of the main win cycle would show "B1" as "B1Bonus".
void DrawAsNamed(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int>) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    game.Stage->DrawSprite(sprite, cell.x, cell.y, game.Layer("SymbolAnimation"), {}, nullptr, settings.horizontalSymbolScale,
                           settings.verticalSymbolScale);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DrawSymbolSpriteAtPosition = DrawAsNamed;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
