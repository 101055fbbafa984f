// The family's start-up: the story's length and the scene states.
#include "families/QIM137/QIM137.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Ext<StoryScenes>().MAX_SCENES = 11;
    game.Load("MainStates/MainNextAward");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
