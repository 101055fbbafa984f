// The story has twelve scenes.
#include "common/Game.h"
#include "families/QIM137/QIM137.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Ext<StoryScenes>().MAX_SCENES = 12;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
