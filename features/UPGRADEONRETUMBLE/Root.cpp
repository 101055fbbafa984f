// The add-on's root: its configuration.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("UpgradeOnRetumble");
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
