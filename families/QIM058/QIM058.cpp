#include "families/QIM058/QIM058.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {

int SpinsAddedUnderCap(int added, int meter) {
    return std::clamp(added, 0, std::max(FreeSpinsCap - meter, 0));
}

// The meter is the total before the retrigger. A retrigger that reaches or passes the cap shows what still fits, and one
// that finds the meter at the cap shows the cap reached. An odd count of fewer spins than a unit has no pop-up of its own.
int RetriggerBranchFor(int added, int meter) {
    if (added <= 0 || meter >= FreeSpinsCap) return 4;
    if (meter + added >= FreeSpinsCap) return 3;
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
std::string AddedUnderCapText(Game& game) {
    return std::to_string(SpinsAddedUnderCap(game.Ext<EightSpins>().retriggered, game.BonusUtility->totalFreeSpinsMeter));
}

std::string CombinationsText(int spins) {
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
    self.game.Ext<EightSpins>().awarded = self.game.Utility().GetCurrentAct().nextStageSpins;
}

void TakeRetriggered(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Ext<EightSpins>().retriggered = self.game.Utility().GetCurrentAct().nextStageSpins;
}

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
