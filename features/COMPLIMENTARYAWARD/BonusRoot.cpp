// The add-on's bonus root: its assets. The places of its movie and meter are points of the game's settings.
#include "common/Game.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

void Load(Game& game) {
    CompAwardOf(game).CompAwardAssets = {};
}

const Module module{"BonusRoot", Load};

}  // namespace
}  // namespace rw
