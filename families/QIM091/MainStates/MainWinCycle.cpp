// The win cycle draws the win box, puts the tile behind a winning cell whenever the tile exists (and on the free spins the
// reel's colour over it), and stops the celebration sound as it ends. The free spins' copy takes all of it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/TileOverlay.h"
#include "common/MainStates/WinCycle.h"
#include "host/Host.h"
#include "host/ReelManager.h"

namespace rw {
namespace {

void StopCelebration(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.Slot->StopSound("Celebration");
}

void DrawTileOrBackground(Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (!DrawTileOverlay(self, reel, segment)) previous(self, reel, segment);
    if (game.InBonus() && game.host.reelManager) game.host.reelManager->DrawSrcReel(reel, segment, game.Layer("SymbolAnimation"));
}

void DrawWinIndicator(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple) {
    self.DrawWinBox(symbol, reel, segment, color, split, triple);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CelebrationMovie = "Celebration";
    winCycle.DrawWinIndicator = DrawWinIndicator;
    winCycle.DrawBackgroundOverlay.Wrap(DrawTileOrBackground);
    winCycle.OnStateEnd.Wrap(StopCelebration);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
