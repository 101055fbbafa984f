// The main utility record's matrices, and the pan state whose clock the feature reads.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallSuperSymbolUtility(*game.MainUtility);
    game.Load({"MainStates/MainPan", "MainUtility/MainDrawAboveSymbols"});
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
