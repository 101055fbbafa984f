// The pack's choice of the state that presents an act: a retrigger in the free spins rings no bell, and there is no
// tournament threshold nor real-money pre-show.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string DetermineNextState(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    StageUtility& utility = game.Utility();
    if (act.nextStageKey == "Bonus" && game.StageName() == "Main") return "bell";
    const Award* const current = awards.Find(utility.CurrentAward);
    if (act.win > game.Stage->GetBet() || utility.tumbling || (current && current->type == game.Stage->GetBonusSymbol())) return "animate";
    if (!act.ways && game.LYT.IsSet("PRESENTATION.PRESHOW.SHOW"))
        for (const Award& award : awards)
            if (!award.paylines.empty()) return "preShow";
    return "winCycle";
}

void Load(Game& game) {
    game.MainUtility->parseAwards->DetermineNextState = DetermineNextState;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
