// Out of a bonus that won something, a trigger on several paylines leads through the summary, which pays the bonus once more
// for each further line.
#include "common/TransitionLookup.h"

#include "common/TransitionState.h"
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

std::string BonusToMain(Game& game) {
    if (TriggerLines(game) > 1 && game.BonusUtility->totalBonusWin > 0) return "MathSummary";
    const auto& earlier = game.Ext<InARowLookup>().earlier;
    return earlier ? earlier(game) : std::string();
}

}  // namespace

void InstallSummaryLookup(Game& game) {
    TransitionLookupTable::Entry& entry = game.Transition->Lookup->entries["Bonus"]["Main"];
    game.Ext<InARowLookup>().earlier = entry;
    entry = BonusToMain;
}

namespace {

void Load(Game& game) {
    InstallSummaryLookup(game);
}

const Module module{"TransitionLookup", Load};

}  // namespace
}  // namespace rw
