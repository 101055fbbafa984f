// A smart reel's bonus symbol shows its intro until the stage reports it done, and its loop only from the next frame on, so
// that no frame draws both.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

bool IntroThenLoop(SmartAnimation& self, std::string_view intro, std::string_view loop, int reel, int segment, double x, double y) {
    Game& game = self.game;
    Reel& reels = *game.Reel;
    if (!game.Stage->MovieIsDone(intro)) {
        reels.AnimateSymbol(reel, segment, intro, x, y);
        return true;
    }
    if (!reels.AnimateSymbol(reel, segment, loop, x, y)) SymbolSurface(game).RewindMovie(loop);
    return false;
}

void Load(Game& game) {
    game.Reel->DrawSmartAnimation->Draw = IntroThenLoop;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
