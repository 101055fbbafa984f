// A free game that ends the bonus during a respin keeps its way back to the main stage, which the transition's start clears.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

std::string KeepWayBack(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    const std::optional<std::string> noted = act.nextStageKey;
    std::string answer = previous(self, transition);
    if (RespinsOf(game).InRespin && game.StageName() == "Bonus" && noted == "Main" && (!act.nextStageKey || act.nextStageKey->empty()))
        act.nextStageKey = "Main";
    return answer;
}

void Load(Game& game) {
    game.BonusUtility->finishAct->HandleTransition.Wrap(KeepWayBack);
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
