// The game's own search for super stacks: the pack's scan and its end of a run, whose movies are looked up and rewound on the
// symbol draw object.
#include "common/Game.h"
#include "common/Library/SuperStacks.h"

namespace rw {
namespace {

void CheckForSuperStacks(StackCheck& self) {
    ScanSuperStackRuns(self, KeepSuperStackRun);
}

void Load(Game& game) {
    StackCheckOf(game).CheckForSuperStacks = CheckForSuperStacks;
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
