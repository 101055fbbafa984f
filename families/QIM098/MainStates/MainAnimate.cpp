// In a main-stage win that awards no free games, the winning symbol's loop sound follows its win sound while the animation
// runs; a slammed animation stops the wild-multiplier overlay sounds that games play over it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM098.animate";

void LoopAfterWinSound(Game& game) {
    const std::optional<int> symbol = game.Utility().highestWin;
    const host::Act* act = game.FindCurrentAct();
    if (!symbol || !act || act->nextStageSpins != 0 || game.StageName() != "Main") return;
    if (game.Stage->IsSoundPlaying(game.MainUtility->parseAwards->GetWinSoundForSymbolType(*symbol))) return;
    const std::string loop = game.MainStates.winCycle->GetLoopSoundForSymbolType(*symbol);
    if (!game.Stage->IsSoundPlaying(loop)) game.Stage->PlaySound(loop, "loop");
}

Ref<State> AnimateFrame(State& self) {
    const Ref<State> next = self.Parent(Id).exec.Get()(self);
    LoopAfterWinSound(self.game);
    return next;
}

std::string StopOverlaysOnSlam(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    Game& game = self.game;
    if (self.Slammed) {
        if (game.StageName() == "Bonus")
            for (const std::string_view sound : {"WWHighOverlay", "WWMidOverlay", "WWLowOverlay"}) game.Stage->StopSound(sound);
        else
            game.Stage->StopSound("WWOverlay");
    }
    return previous(self, next);
}

void Load(Game& game) {
    const Ref<Animate> animate = extendWithId("animate", game.MainStates.animate, Id);
    animate->exec = AnimateFrame;
    animate->FinishState.Wrap(StopOverlaysOnSlam);
    game.MainStates.animate = animate;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
