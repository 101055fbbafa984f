// The highest win's loop sound starts with the pre-show rather than with the win cycle.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void StartLoopSound(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    const std::optional<int> highest = game.Utility().highestWin;
    if (!highest) return;
    const std::string sound = game.MainStates.winCycle->GetLoopSoundForSymbolType(*highest);
    if (Tumbling(game) && !game.Stage->IsSoundPlaying(sound) && !game.RollupPlayer->IsCelebrating()) game.Stage->PlaySound(sound, "loop");
}

void Load(Game& game) {
    game.MainStates.preShow->OnStateStart.Wrap(StartLoopSound);
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
