// The win cycle after a bonus, the free games' or the pick's: its symbol movies on the win cycle's own layer, its awards
// cycled with their messages, and the platform input left for the idle state to give back. A cycle that finds no award
// to show logs it and goes on.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "core/Maybe.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// The symbol-animation layer as the state found it.
struct CachedLayer : Extension<State> {
    Maybe<int> CacheLayer;
};

void CycleAwards(WinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!game.CurrentAward()) return;
    if (game.Now() > utility.timer + game.MainStates.winCycle->CycleLength) {
        if (host::Award* const award = (*self.CycleAward)(self))
            game.SystemText->Update->ShowWin(*award, utility.CurrentLine, game.MainStates.winCycle->GetAwardColor(*award));
        else
            game.Print("<!> The return win cycle found no award to show");
    }
    if (const host::Award* const award = game.CurrentAward()) self.DrawAward(*award);
}

// The input comes back when the idle state starts, not as the roll-up ends.
void KeepInputForIdle(WinCycle&) {}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    self.Ext<CachedLayer>().CacheLayer = game.Layer("SymbolAnimation");
    game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("SymbolAnimation_WinCycle"));
    previous(self, from);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (const std::optional<int> kept = std::exchange(self.Ext<CachedLayer>().CacheLayer, std::nullopt))
        game.LYT.Set("LAYERS.SymbolAnimation", *kept);
    previous(self, next);
}

void Load(Game& game) {
    const Ref<WinCycle> derived = extend(game.MainStates.returnFromBonusWinCycle);
    derived->CycleAwards = CycleAwards;
    derived->RestoreInput = KeepInputForIdle;
    derived->OnStateStart.Wrap(OnStateStart);
    derived->OnStateEnd.Wrap(OnStateEnd);
    game.MainStates.returnFromBonusWinCycle = derived;
}

const Module module{"Platform/Mobile/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM151
