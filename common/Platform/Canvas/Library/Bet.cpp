// The canvas's bet checks of the idle and win-cycle exits: the lines buttons change the bet level, no key changes the
// multiplier.
#include "common/Game.h"
#include "common/Platform/Canvas/Canvas.h"

namespace rw {
namespace {

bool LineChanged(Bet& self) {
    return CanvasClicked(self.game, "LinesDecrement") || CanvasClicked(self.game, "LinesIncrement");
}

bool NoLevelChange(Bet&) {
    return false;
}

void Load(Game& game) {
    game.Bet = game.Make<Bet>();
    game.Bet->CheckLineChange = LineChanged;
    game.Bet->CheckLevelChange = NoLevelChange;
}

const Module module{"Platform/Canvas/Library/Bet", Load};

}  // namespace
}  // namespace rw
