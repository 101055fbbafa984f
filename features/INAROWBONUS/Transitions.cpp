// "MathSummary": the way out of a bonus whose trigger lay on several paylines. It shows the bonus total, the main win, the
// bonus win and the lines, and once the total has faded in it pays the bonus win once more for each further line.
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

// `IncreasedMeter` of the summary: the further lines are paid.
struct SummaryState : Extension<State> {
    bool IncreasedMeter = false;
};

std::string BaseWin(Game& game) {
    return game.MONETARY_FORMAT(game.BonusUtility->Ext<InARowStage>().baseWin, false);
}

std::string BonusWin(Game& game) {
    return game.SOCIAL_CONCISE_FORMAT(game.BonusUtility->totalBonusWin, 4, true, true, false);
}

std::string NumLines(Game& game) {
    return Cat(TriggerLines(game));
}

double Summary(Game& game, std::string_view key) {
    return game.LYT.Number(Cat("PRESENTATION.TRANSITION.SUMMARY.", key));
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    self.Ext<SummaryState>().IncreasedMeter = false;
}

void OnStateUpdate(TransitionState& self) {
    Game& game = self.game;
    SummaryState& summary = self.Ext<SummaryState>();
    if (summary.IncreasedMeter || game.Now() - self.StartTime < Summary(game, "TOTAL_FONT_FADEIN")) return;
    summary.IncreasedMeter = true;
    const Money increase = game.BonusUtility->totalBonusWin * Money(std::max(0, TriggerLines(game) - 1));
    game.BonusUtility->winMeter += increase;
    game.Utility().credits += increase;
    if (host::Act* const act = game.FindCurrentAct("Main")) act->win += increase;
}

Ref<Component> Faded(Transition& transition, std::string_view font, Word text, std::string_view key, int layer) {
    return transition.Position(LayoutFadingText(transition, font, std::move(text), Cat("TRANSITION.SUMMARY.", key, "_FONT_")), {0.0, 0.0},
                               Number(layer), {});
}

void Load(Game& game) {
    Transition& transition = *game.Transition;
    const int layer = TransitionLayer(game, "TransitionFromBonus");
    const Ref<TransitionState> summary = transition.FromBonus(
        {transition.Position(transition.Movie("BonusToMathscreenSummary"), {0.0, 0.0}, Number(layer), {}),
         Faded(transition, "TotalBonusWin", TotalBonusWin, "TOTAL", layer), Faded(transition, "SummaryBaseWin", BaseWin, "BASE", layer),
         Faded(transition, "SummaryBonusWin", BonusWin, "BONUS", layer), Faded(transition, "SummaryNumLines", NumLines, "LINES", layer),
         transition.EnduringSound("BonusToMathscreen")},
        transition.Condition->AssetComplete(1), transition.Condition->TimeElapsed(Summary(game, "SWAP_STAGE_OUTRO_TIME")));
    summary->Name = "MathSummary";
    summary->OnStateStart.Wrap(OnStateStart);
    summary->OnStateUpdate = OnStateUpdate;
    game.TransitionStates["MathSummary"] = summary;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
