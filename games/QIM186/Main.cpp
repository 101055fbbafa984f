// The main root: the landing sounds' reel count and the blank symbol, and the super symbols above the window drawn after
// the visible ones.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

void Load(Game& game) {
    QIM186Utility& main = QIM186Of(*game.MainUtility);
    main.numActiveReels = 5;
    main.blankSymbolIndex = 17;
    game.Load({"Library/SuperSymbols", "MainUtility/MainDrawAboveSymbols"});
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
