// The win cycle keeps the award's win banner every frame, and in the reduced presentation a winning symbol without a movie
// is not drawn over its static at all.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void BannerEveryFrame(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const host::Award& award) {
    if (self.CycleWinBanner) self.CycleWinBanner(&award);
    previous(self, award);
}

void NoFlashWhenLite(Previous<&WinCycle::DrawTexture> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const bool movie = self.GetMovieForPosition(reel, segment) && !game.LYT.IsSet("WINCYCLE.DRAW_STATIC_OVERRIDE");
    if (game.LITE && !movie && !game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) return;
    previous(self, reel, segment);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawAward.Wrap(BannerEveryFrame);
    winCycle.DrawTexture.Wrap(NoFlashWhenLite);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
