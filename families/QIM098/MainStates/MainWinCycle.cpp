// The win cycle starts the loop sound of the symbol whose win sound played, unless it is still playing from the animation.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void StartLoopSound(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    const std::optional<int> symbol = game.Utility().highestWin;
    if (!symbol) return;
    const std::string loop = self.As<WinCycle>().GetLoopSoundForSymbolType(*symbol);
    if (!game.Stage->IsSoundPlaying(loop)) game.Stage->PlaySound(loop, "loop");
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateStart.Wrap(StartLoopSound);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
