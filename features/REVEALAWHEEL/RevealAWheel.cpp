// What the pack's modules share: which awards are wheels, the reveal state of the stage in play and the bet it took, and the
// multiplier's text.
#include "features/REVEALAWHEEL/RevealAWheel.h"

#include "common/Library/Stage.h"

namespace rw {

bool IsWheelAward(Game& game, const host::Award& award) {
    return award.paylines.empty() && award.type != game.Stage->GetBonusSymbol();
}

RevealAWheel* StageRevealAWheel(Game& game) {
    // The booted copy comes first because it holds the bet that the stage in play took. A state
    // under "RAW" of another type falls through to the template.
    if (const Ref<State> own = game.States().Find("RAW"))
        if (RevealAWheel* const state = own->TryAs<RevealAWheel>()) return state;
    const auto found = game.ShadowStates.find("RevealAWheel");
    return found == game.ShadowStates.end() || !found->second ? nullptr : found->second->TryAs<RevealAWheel>();
}

Money RevealAWheelBet(Game& game) {
    const RevealAWheel* const reveal = StageRevealAWheel(game);
    // Bet is 0 until a reveal starts, hence the fallback. Afterwards a win of 1000 on a reveal bet
    // of 200 still reads as 5, even if the stage's bet has since become 400.
    return reveal && reveal->Bet > 0 ? reveal->Bet : game.Stage->GetBet();
}

void PatchRevealAWheel(Game& game, void (*patch)(RevealAWheel& state)) {
    // Each stage runs its own copy, so patching the template alone would leave installed copies
    // with their old members. A missing template or copy is passed over.
    if (const auto found = game.ShadowStates.find("RevealAWheel"); found != game.ShadowStates.end() && found->second)
        if (RevealAWheel* const state = found->second->TryAs<RevealAWheel>()) patch(*state);
    for (const std::string_view stage : {"Main", "Bonus"}) {
        if (stage == "Bonus" && !game.BonusStage) continue;
        if (const Ref<State> copy = game.States(stage).Find("RAW"))
            if (RevealAWheel* const state = copy->TryAs<RevealAWheel>()) patch(*state);
    }
}

std::string MultiplierText(const Money& multiplier) {
    return multiplier.ToText();
}

}  // namespace rw
