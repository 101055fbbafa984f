// The free games' win cycle is the main one as this game changed it, its next-state rules and capture cell included; its
// parent is the main one's parent, so a call through it runs the earlier main body and not the main one's check again.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<WinCycle> copy = TableCopy(game.MainStates.Slot<WinCycle>("winCycle"));
    copy->Name = "winCycle";
    game.BonusStates.winCycle = copy;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
