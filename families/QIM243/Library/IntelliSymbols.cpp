// A late reel anticipates only while the bonus symbol has landed on every reel from the first, as a ways trigger runs.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.IntelliSymbols->TriggerFromFirstReel = true;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
