// On leaving a tumbling win for the explosion, the highest win's intro sound stops, unless a level advanced in this act: it
// then plays on into the level-up presentation.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> StopIntroSound(Previous<&WinCycle::FinishActAlternative> previous, WinCycle& self) {
    Game& game = self.game;
    if (const std::optional<int> highest = game.Utility().highestWin) {
        const std::string sound = Cat(game.Stage->GetSymbolName(*highest), "Intro");
        if (game.Stage->IsSoundPlaying(sound) && !game.MetaGame->Metagame.AdvancedDuringThisAct()) game.Stage->StopSound(sound);
    }
    return previous(self);
}

void Load(Game& game) {
    if (const Ref<WinCycle> winCycle = game.MainStates.winCycle) winCycle->FinishActAlternative.Wrap(StopIntroSound);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
