// The main utility record's matrices for the family's games; the banner manager stays quiet about banners a stage lacks.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallSuperSymbolUtility(*game.MainUtility);
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
