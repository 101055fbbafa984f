// The level-up pop-ups leave the symbols' show flags alone, so transformed reels keep their lower segments hidden.
#include "common/Game.h"
#include "common/Platform/Mobile/LevelUp.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.Slot<LevelUp>("levelUp")->LockSymbolAttr = true;
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
