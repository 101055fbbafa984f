// A wild plays its doubling movie, "<wild>DoubleIntro", when the act doubles, else its plain movie; every other symbol keeps
// the earlier choice. A movie that the stage lacks is none. The bonus copy of the state takes the same choice.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

std::optional<std::string> DoublingOrPlain(Animate& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    std::optional<std::string> movie;
    if (game.Symbol->Attr(symbol, "Wild")) {
        const bool doubles = game.Utility().parseAwards->Ext<WildDouble>().isWildDouble.value_or(false);
        movie = stage.GetSymbolName(symbol) + (doubles ? "DoubleIntro" : "");
    } else {
        movie = self.Ext<CommonAnimate>().common_GetMovieForPosition(self, reel, segment);
    }
    if (movie && !stage.MovieExists(*movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.Ext<CommonAnimate>().common_GetMovieForPosition = animate.GetMovieForPosition.Get();
    animate.GetMovieForPosition = DoublingOrPlain;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
