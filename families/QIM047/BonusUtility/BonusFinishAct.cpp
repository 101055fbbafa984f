// Out of the free games the music's terminator is heard from 3 s in; the act's way on stays as the host gave it, with no
// fall back to the meter's count or the win cycle.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr double TerminatorStart = 3000;

std::string HandleTransition(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    const std::string next = game.MainUtility->finishAct->HandleTransition.Get()(self, transition);
    if (transition != "Retrigger") game.Stage->SetSoundPosition("UnderscoreTerm", TerminatorStart);
    return next;
}

void Load(Game& game) {
    game.BonusUtility->finishAct->HandleTransition = HandleTransition;
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
