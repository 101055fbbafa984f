// The main win cycle hands over to the pick bonus once all awards have been shown, or on the spin input; after a bonus it
// never settles on an award without cells.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"
#include "host/Host.h"

namespace rw::QIM151 {
namespace {

Ref<State> SubDeriveNextState(WinCycle& self, std::string_view name) {
    Game& game = self.game;
    std::string next(name);
    if (game.StageName() == "Main" && GlobalsOf(game).PickBonusAwarded &&
        (game.Utility().allAwardsShown || game.Platform->Input->SpinPressed())) {
        if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
        next = "pickBonusIntro";
    }
    Ref<State> state = self.DeriveNextState(next);
    if (next == "pickBonusIntro") game.UI_ACTIVE = false;
    return state;
}

// The common cycling, but after a bonus an award without cells is passed over before anything is marked, rewound or
// bannered for it, so the banner and the marks are those of the award shown.
host::Award* CycleAwardBody(CycleAward& self, WinCycle& state) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<host::Award>& awards = game.CurrentAct().awards;
    const int previous = utility.CurrentAward;
    host::Award* award = AdvanceAward(self, state, ActiveSettings(game).groupedPaylines.value_or(false));
    if (award && game.MainUtility->returnFromBonus && award->involved.empty()) {
        utility.CurrentAward = utility.CurrentAward >= awards.size() ? 1 : utility.CurrentAward + 1;
        award = awards.Find(utility.CurrentAward);
    }
    SettleAward(self, state, previous, award);
    return award;
}

// The bonus symbols' "Scatter" movies while both won together; otherwise the common choice.
std::optional<std::string> ScatterMovie(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && GlobalsOf(game).PlayScatterAnim && game.Symbol->Attr(*symbol, "Bonus"))
        return Cat(game.Stage->GetSymbolName(*symbol), "Scatter");
    return previous(self, reel, segment);
}

void DimOnReelFadeLayer(Previous<&WinCycle::DimNonWinningSymbols> previous, WinCycle& self) {
    const OnReelFadeLayer onReelFade(self.game);
    previous(self);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.SubDeriveNextState = SubDeriveNextState;
    winCycle.CycleAward->exec = CycleAwardBody;
    winCycle.CelebrationPosition = {LayoutScenes(game).GetSceneFloat("CELEBRATION_OFFSET", "X"),
                                    LayoutScenes(game).GetSceneFloat("CELEBRATION_OFFSET", "Y")};
    winCycle.DrawWinIndicator = winCycle.DrawWinBox.Get();
    winCycle.GetMovieForPosition.Wrap(ScatterMovie);
    winCycle.DimNonWinningSymbols.Wrap(DimOnReelFadeLayer);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM151
