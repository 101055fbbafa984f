// Every win animates, whatever its size against the bet.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The order of the tests decides: a coming bonus goes to the bell even when the act also wins.
std::string DetermineNextState(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    if (act.nextStageKey == "Bonus") return "bell";
    const host::Award* const current = awards.Find(game.Utility().CurrentAward);
    // Tumbling or a current bonus award leads to the animation even with a win of zero.
    if (act.win > Money() || game.Utility().CheckFeature("Tumbling") || (current && current->type == game.Stage->GetBonusSymbol()))
        return "animate";
    // Reached only without a win; the pre-show then needs a payline in at least one award and an
    // act that does not pay by ways.
    const bool paylines = std::any_of(awards.begin(), awards.end(), [](const host::Award& award) { return !award.paylines.empty(); });
    if (!act.ways && paylines && game.LYT.IsSet("PRESENTATION.PRESHOW.SHOW")) return "preShow";
    return "winCycle";
}

void Load(Game& game) {
    game.MainUtility->parseAwards->DetermineNextState = DetermineNextState;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
