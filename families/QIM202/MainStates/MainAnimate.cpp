// A marked mixed-pay cell animates with its symbol's "Mix" movie, looked up on the stage; there is no plain movie in its
// place when the stage lacks it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "families/QIM202/QIM202.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int* const symbol = FindCell(utility.VisibleSymbols, reel, segment);
    if (!symbol) return {};
    std::string name = game.Stage->GetSymbolName(*symbol);
    if (MixMatrixOf(utility).Marked(reel, segment) && *symbol > 0) name += "Mix";
    if (!game.Stage->MovieExists(name)) return {};
    return name;
}

void Load(Game& game) {
    game.MainStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
