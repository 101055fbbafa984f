// The free spins of a block are announced by name.
#include "common/SystemText.h"

#include "common/Library/Stage.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

void BlockSpinsAwarded(SystemTextUpdate& self) {
    self.game.SystemText->SetMessage("BLOCK TALLEX BONUS SPINS AWARDED!", "left", Surface::GenerateColor(1, 1, 0, 0));
}

void Load(Game& game) {
    game.SystemText->Update->FGAwarded = BlockSpinsAwarded;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
