// The win cycle of a tumbling stage loops every winning symbol together, with the highest win's loop sound beneath it,
// skips the awards that pay nothing, and after the bonus shows the bonus symbols without their text.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/PlainBonusArt.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

std::optional<std::string> LoopSound(WinCycle& self) {
    const std::optional<int> highest = self.game.Utility().highestWin;
    if (!highest) return std::nullopt;
    return self.GetLoopSoundForSymbolType(*highest);
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* before) {
    WinCycle& self = state.As<WinCycle>();
    Game& game = self.game;
    const std::optional<std::string> sound = LoopSound(self);
    // The win cycle resumes after a level-up pop-up without starting it again.
    const bool resumed = game.Utility().allAwardsShown && IsNamed(before, "levelUp");
    if (sound && Tumbling(game) && !game.Stage->IsSoundPlaying(*sound) && !game.RollupPlayer->IsCelebrating() && !resumed)
        game.Stage->PlaySound(*sound, "loop");
    previous(state, before);
}

void HandleCelebrationEnd(Game& game, const EventArgs&) {
    if (!Tumbling(game)) return;
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    if (!winCycle) return;
    const std::optional<std::string> sound = LoopSound(*winCycle);
    if (sound && !game.Stage->IsSoundPlaying(*sound)) game.Stage->PlaySound(*sound, "loop");
}

bool ShouldDoContinuousAnimation(WinCycle& self) {
    return Tumbling(self.game) || self.game.LYT.Is("WINCYCLE.CONTINUOUS_ANIMATION", "TRUE");
}

bool ShouldDimNonWinningSymbols(Previous<&WinCycle::ShouldDimNonWinningSymbols> previous, WinCycle& self) {
    const StageUtility& main = *self.game.MainUtility;
    return !(main.returnFromBonus && main.tumbling) && previous(self);
}

void ShowSymbols(Previous<&CycleAward::ShowSymbols> previous, CycleAward& self) {
    if (!Tumbling(self.game)) previous(self);
}

host::Award* GetNextAward(Previous<&CycleAward::GetNextAward> previous, CycleAward& self) {
    Game& game = self.game;
    if (!Tumbling(game)) return previous(self);
    StageUtility& utility = game.Utility();
    List<host::Award>& awards = game.CurrentAct().awards;
    const int bonus = game.Stage->GetBonusSymbol();
    utility.CurrentLine = 1;
    host::Award* award;
    do {
        award = awards.Find(++utility.CurrentAward);
    } while (award && !(award->win > 0) && award->type != bonus);
    return award;
}

bool ShouldSwapLeftMessage(Previous<&WinCycle::ShouldSwapLeftMessage> previous, WinCycle& self) {
    return !Tumbling(self.game) || previous(self);
}

// Only after the bonus, or during a transition, has the bonus symbol its plain art, from the symbols' own assets.
bool ShowsPlainBonusArt(WinCycle& self) {
    Game& game = self.game;
    return (game.Utility().returnFromBonus || game.TransitionPlaying || game.CurrentTransition) && game.SymbolDrawObject;
}

// With a reveal to come the reveal's last state clears the flag.
void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Explode* const explode = game.MainStates.Slot<Explode>("explode") ? &*game.MainStates.Slot<Explode>("explode") : nullptr;
    const bool reveal = RevealMatrixOf(game) && explode && const_cast<Explode*>(explode)->CheckReveal();
    if (utility.returnFromBonus && !reveal) utility.returnFromBonus = false;
    previous(self, next);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    TumblingWinCycle& tumbling = winCycle.Ext<TumblingWinCycle>();
    tumbling.common_OnStateStart = winCycle.OnStateStart.Get();
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.ShouldDoContinuousAnimation = ShouldDoContinuousAnimation;
    winCycle.ShouldDimNonWinningSymbols.Wrap(ShouldDimNonWinningSymbols);
    winCycle.CycleAward->ShowSymbols.Wrap(ShowSymbols);
    winCycle.CycleAward->GetNextAward.Wrap(GetNextAward);
    winCycle.UseLoopMovie = [](WinCycle& self) { return Tumbling(self.game); };
    winCycle.ShouldSwapLeftMessage.Wrap(ShouldSwapLeftMessage);
    // Also where the return from the bonus draws its cells through the main win cycle's movies.
    winCycle.Ext<PlainBonusArt>().Shows = ShowsPlainBonusArt;
    if (const Ref<WinCycle>& back = game.MainStates.returnFromBonusWinCycle) back->Ext<PlainBonusArt>().Shows = ShowsPlainBonusArt;
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    tumbling.HandleCelebrationEnd = HandleCelebrationEnd;
    game.Event->Register("CelebrationEnd", tumbling.HandleCelebrationEnd);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
