// The family's root: the slammed spin's sound helper is a module of its own, which a game may add to.
#include "common/Game.h"

namespace rw::QIM216 {
namespace {

void Load(Game& game) {
    game.Load({"SpinSoundHelper"});
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM216
