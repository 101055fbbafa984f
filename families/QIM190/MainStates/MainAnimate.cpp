// The win animation covers every cell that neither wins nor animates with its symbol's "Dim" sprite, in place of one dim
// over the reels. The bonus stage's copy of the state was taken before this change and keeps the earlier animation.
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM190/QIM190.h"

namespace rw {
namespace {

// The earlier body is not called in the main stage.
void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    Game& game = self.game;
    if (game.InBonus()) return previous(self);
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
        if (cell.animatedWin && movie) {
            if (self.HideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
            if (!game.Stage->MovieIsDone(*movie)) {
                self.Finished = false;
                self.DrawSymbolMovieAtPosition(reel, segment, *movie, std::nullopt);
                if (self.DrawSymbolMovieOverlay) self.DrawSymbolMovieOverlay(reel, segment, *movie, nullptr);
            } else if (self.ShouldShowWinCycleAnimOnLastFrame()) {
                self.ShowWinCycleAnimOnLastFrame(reel, segment);
            } else {
                self.DrawSymbolMovieAtPosition(reel, segment, *movie, std::nullopt);
            }
        } else if (cell.win && game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
            self.Finished = self.DrawSymbolMovieAtPosition(reel, segment, cell.name, std::nullopt);
        } else if (!cell.win && !cell.animatedWin) {
            DimStillCell(game, reel, segment);
        }
    });
}

void Load(Game& game) {
    game.MainStates.animate->ProcessAnimations.Wrap(ProcessAnimations);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
