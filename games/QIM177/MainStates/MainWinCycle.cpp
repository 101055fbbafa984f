// A winning cell plays its symbol's own movie whatever the win: the bonus symbol "BS" its "BSLoop" in the main stage, any
// other symbol the movie that the settings and the tumble name. A symbol without that movie plays none.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(*symbol);
    std::string movie;
    if (name == "BS" && game.StageName() == "Main")
        movie = "BSLoop";
    else if (game.Settings2->animationsLoop)
        movie = name;
    else if (game.Utility().tumbling)
        movie = Cat(name, "Loop");
    else
        movie = Cat(name, "WinCycle");
    if (!stage.MovieExists(movie)) return {};
    return movie;
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
