// After the free games the win cycle shows the three-reel bonus stack, looping, with a win box on each of its cells, in place
// of cycling the awards.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM129/QIM129.h"

namespace rw {
namespace {

constexpr int StackRows = 3;

void AnimateSymbols(ReturnFromBonus& self) {
    Game& game = self.game;
    const std::string movie = Cat(BonusSymbolName, "ThreeReelNoText");
    if (!DrawBonusStack(game, movie)) game.Stage->RewindMovie(movie);
    const Settings& settings = *game.Settings2;
    const WinCycle::Size& box = game.MainStates.winCycle->WinBoxSize;
    if (box.Width > 0 && box.Height > 0)
        for (int reel = FirstStackReel; reel <= LastStackReel; ++reel)
            for (int row = 1; row <= StackRows; ++row) {
                const CellPoint& cell = settings.Cell(reel, row);
                game.Stage->DrawSprite("WinBox", cell.x, cell.y, game.Layer("WinBox"), {}, nullptr, settings.symbolWidth / box.Width,
                                       settings.symbolHeight / box.Height);
            }
    if (!game.InBonus()) ClearSmartAnimPlayed(game);
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->AnimateSymbols = AnimateSymbols;
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
