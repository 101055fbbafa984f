// A win cycle whose prepared cells show a royal symbol loops "LP1Loop" from its start to its end; in a tumbling stage one
// without loops the highest win's own loop sound, once.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM144/QIM144.h"

namespace rw {
namespace {

constexpr const char* RoyalLoopSound = "LP1Loop";

void StartLoop(Previous<&WinCycle::OnStateStart> previous, WinCycle& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.highestWin) return;
    if (RoyalLoopOf(utility).playRoyalLoopSound) {
        game.Stage->PlaySound(RoyalLoopSound, "loop");
        return;
    }
    const std::string loop = self.GetLoopSoundForSymbolType(*utility.highestWin);
    if (utility.tumbling && !game.RollupPlayer->celebration && !game.Stage->IsSoundPlaying(loop)) game.Stage->PlaySound(loop, "loop");
}

void StopLoop(Previous<&WinCycle::OnStateEnd> previous, WinCycle& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    if (RoyalLoopOf(game.Utility()).playRoyalLoopSound) game.Stage->StopSound(RoyalLoopSound);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(StartLoop);
    winCycle.OnStateEnd.Wrap(StopLoop);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
