// The integrated progressive pack: its meter, eligibility, jackpot marking and bridge calls.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Library/IntegratedProgressive"});
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
