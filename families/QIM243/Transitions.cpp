// The free games' retrigger pop-ups are movies with their sounds and fading numbers at the top cell of reel 1; a pop-up
// ends with its movie. Back from the free games, the main stage's banner matches the first award that it shows.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"

namespace rw::QIM243 {
namespace {

void SetUpRetriggerComponents(Transition& self) {
    SetRetriggerComponents(
        self, {.addSpins = {RetriggerMovie(self, "FGRetriggerAddSpins"), self.EnduringSound("ExtraGames")},
               .addSpinsWithCap = {RetriggerMovie(self, "FGRetriggerAddSpinsWithCap"), self.EnduringSound("AdditionalSpinsWithCap")},
               .addOneSpin = {RetriggerMovie(self, "FGRetriggerOneAddSpin"), self.EnduringSound("AdditionalSpinsWithCap")},
               .limitReached = {RetriggerMovie(self, "FGRetriggerNoAddSpins"), self.EnduringSound("NoExtraGames")},
               .capFont = "LargeRetriggerFont",
               .fadePrefix = "TRANSITION.RETRIGGER_"});
}

// The first award after the bonus decides the banner: the cash award's, the ways banner with the symbol's ways, or none.
void BannerOfFirstAward(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    previous(self);
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    main.CurrentAward = 1;
    BannerManager& banners = *game.BannerManager;
    const host::Act* const act = game.FindCurrentAct("Main");
    const host::Award* const first = act && !act->awards.empty() ? &act->awards[1] : nullptr;
    if (first && first->outcomeType == "ScatterTallex") {
        banners.GoTo("STAwardedBanner", true);
        return;
    }
    const int bonus = game.MainStage->GetSymbolAtAttr("Bonus", std::nullopt);
    if (first && first->outcomeType == "Ways" && first->type && *first->type != bonus) {
        banners.GoTo("WaysBanner", true);
        const auto ways = act->ways ? act->ways->find(*first->type) : std::map<int, int>::const_iterator{};
        banners.WIN_BANNER_QTY = act->ways && ways != act->ways->end() ? ways->second : 0;
        return;
    }
    banners.GoTo("Blank", true);
    banners.WIN_BANNER_QTY = 0;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    t.SetUpRetriggerComponents = SetUpRetriggerComponents;
    t.SetUpRetriggerComponents();
    std::map<std::string, Ref<ComponentList>, std::less<>>& lists = t.RetriggerComponents;
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), lists["AddSpins"], lists["AddSpinsWithCap"], lists["AddOneSpin"], lists["LimitReached"],
                    when.AssetComplete(1), when.TimeElapsed(game.LYT.Number("PRESENTATION.RETRIGGER_POPUP_DURATION", 0)));
    for (const std::string_view name : {"Mathscreen", "BonusComplete"})
        game.TransitionStates.Slot<TransitionState>(name)->SwapStages.Wrap(BannerOfFirstAward);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM243
