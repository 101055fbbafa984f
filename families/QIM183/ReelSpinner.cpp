// The mystery-reel family's spinner: its mystery symbol, by its index in the acts' replacement maps.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.StandardSpinner->Ext<MysteryReplacement>().Replacement = 16;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
