// With the layout's FADE_BEHIND the win cycle darkens the cell behind each winning symbol but the royals, with the piece of
// the full-screen fade that lies under it.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM083/QIM083.h"

namespace rw {
namespace {

void FadeBehind(Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
    previous(self, reel, segment);
    Game& game = self.game;
    if (!game.LYT.IsSet("WINCYCLE.FADE_BEHIND")) return;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol || game.Symbol->Attr(*symbol, "Royal")) return;
    Settings& settings = ActiveSettings(game);
    const Point fade = settings.Ext<RemixSettings>().reelFade;
    const CellPoint& cell = settings.Cell(reel, segment);
    const double left = std::abs(fade.x) + cell.x, top = std::abs(fade.y) + cell.y;
    const Rect piece{left, top, left + settings.symbolWidth, top + settings.symbolHeight};
    game.Stage->DrawSprite("ReelFade", cell.x, cell.y, game.Layer("SymbolAnimation"), {}, &piece, 1, 1);
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawBackgroundOverlay.Wrap(FadeBehind);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
