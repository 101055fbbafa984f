/*
 * Supplies the numbers, words and components of the free-spin transitions. TakeAwarded and
 * TakeRetriggered store the act's spins in the game's EightSpins as a state starts, and the text
 * functions read them from there. They are handed over as functions, since the lists are built
 * before any spins are known. RetriggerOverComponents then joins the pop-ups into one branching
 * state.
 */
#include "families/QIM058/QIM058.h"

#include <fmt/format.h>

#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {

// The meter is the total before the retrigger. Only spins that make the cap exactly are near it: spins that pass it show the
// picture of their units, and fewer spins than a unit, or none, the cap reached.
int RetriggerBranchFor(int added, int meter) {
    // This test comes first because 8 or 16 spins can also make the cap: 232 + 8 gives 3, while
    // 236 + 8 passes 240 and gives 1. Without `added > 0`, a retrigger of none on a full meter
    // would give 3 instead of 4.
    if (added > 0 && meter + added == FreeSpinsCap) return 3;
    if (added == SpinsPerUnit) return 1;
    return added > SpinsPerUnit ? 2 : 4;
}

int RetriggerBranchOnMeter(Game& game) {
    return RetriggerBranchFor(game.Ext<EightSpins>().retriggered, game.BonusUtility->totalFreeSpinsMeter);
}

std::string UnitText(Game&) {
    return std::to_string(SpinsPerUnit);
}
std::string AwardedText(Game& game) {
    return std::to_string(game.Ext<EightSpins>().awarded);
}
std::string RetriggeredText(Game& game) {
    return std::to_string(game.Ext<EightSpins>().retriggered);
}

std::string CombinationsText(int spins) {
    // Dividing by a double keeps the fraction: 12 spins give 1.5, where integer division would
    // give 1.
    return fmt::format("{}", spins / double(SpinsPerUnit));
}
std::string AwardedCombinationsText(Game& game) {
    return CombinationsText(game.Ext<EightSpins>().awarded);
}
std::string RetriggeredCombinationsText(Game& game) {
    return CombinationsText(game.Ext<EightSpins>().retriggered);
}

Ref<ComponentList> TransitionPopUp(Game& game, std::string_view sprite, std::vector<std::pair<std::string_view, Word>> texts,
                                   std::string_view sound) {
    Transition& t = *game.Transition;
    const PanelPoint& offset = game.Settings2->transitionOffset;
    Components components{t.Position(t.Sprite(std::string(sprite)), {offset.x, offset.y}, std::nullopt, std::nullopt)};
    for (auto& [font, text] : texts) components.push_back(t.Text(std::string(font), std::move(text)));
    if (!sound.empty()) components.push_back(t.EnduringSound(std::string(sound)));
    return game.Make<ComponentList>(std::move(components));
}

void TakeAwarded(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Ext<EightSpins>().awarded = self.game.Utility().ActInPlay().nextStageSpins;
}

void TakeRetriggered(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Ext<EightSpins>().retriggered = self.game.Utility().ActInPlay().nextStageSpins;
}

// The branch function and the four lists are read here, as the state is built, so both must be set
// before this call. Indexing the map with a missing name would add an empty reference for it.
Ref<BranchState> RetriggerOverComponents(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double popUp = game.LYT.Number("PRESENTATION.RETRIGGER_POPUP_DURATION");
    std::map<std::string, Ref<ComponentList>, std::less<>>& lists = t.RetriggerComponents;
    const Ref<BranchState> retrigger =
        t.Retrigger(t.GetRetriggerBranch.Get(), lists["AddSpins"], lists["AddMultipliedSpin"], lists["AddSpinsNearMax"],
                    lists["LimitReached"], when.TimeElapsed(popUp), when.TimeElapsed(popUp));
    retrigger->OnStateStart.Wrap(TakeRetriggered);
    return retrigger;
}

}  // namespace rw
