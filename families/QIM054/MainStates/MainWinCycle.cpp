// Every winning symbol plays the movie of its own name, or shows its resting art, "B1" as "B1Bonus". The bonus stage's
// copy of the state keeps both; the win cycle after the bonus gives up the art (MainReturnFromBonusWinCycle).
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM054/QIM054.h"

namespace rw {
namespace {

void DrawBonusVariant(Previous<&WinCycle::DrawSymbolSpriteAtPosition> previous, WinCycle& self, int reel, int segment,
                      std::string_view sprite, std::optional<int> layer) {
    previous(self, reel, segment, sprite == "B1" ? "B1Bonus" : sprite, layer);
}

std::optional<std::string> MovieOfItsName(WinCycle& self, int reel, int segment) {
    GameStage& stage = *self.game.Stage;
    std::string movie = stage.GetSymbolName(self.GetSymbol(reel, segment));
    if (!stage.MovieExists(movie)) return {};
    return movie;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<CommonWinCycle>().common_GetMovieForPosition = winCycle.GetMovieForPosition.Get();
    winCycle.DrawSymbolSpriteAtPosition.Wrap(DrawBonusVariant);
    winCycle.GetMovieForPosition = MovieOfItsName;
    winCycle.CelebrationMovie = "Celebration";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
