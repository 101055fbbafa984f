// The main utility record's matrices, the pan state whose clock the feature reads, and the drawer of super symbols above the
// reels; the banner manager stays quiet about banners a stage lacks.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;
    InstallSuperSymbolUtility(*game.MainUtility);
    game.Load({"MainStates/MainPan", "MainUtility/MainDrawAboveSymbols"});
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
