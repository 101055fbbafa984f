// What the platforms' modules of the pack share.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// Hooks for win-cycle states and the spin press: idle input is refused while the stage tumbles, a
// tap leads to "explode", and level-up handling leaves the UI inactive. The exported functions
// install the file-local handlers.
bool UseIdleDerive(State& self, std::string_view name) {
    return self.Ext<TumblingIdleDerive>().tumbling_UseIdleDerive(self, name) && !Tumbling(self.game);
}

std::string HandleLevelUp(Previous<&WinCycle::HandleLevelUp> previous, WinCycle& self, std::string_view next) {
    std::string answer = previous(self, next);
    if (Tumbling(self.game)) self.game.UI_ACTIVE = false;
    return answer;
}

std::optional<std::string> ExplodeOnTap(WinCycle& self) {
    // Consumes the tap request, which would otherwise stay set after this exit.
    SlamToExplode(self.game) = false;
    return LeaveForExplode(self.game);
}

}  // namespace

void WithoutIdleInputWhileTumbling(const Ref<State>& state) {
    if (!state) return;
    IdleDerive& derive = state->Ext<IdleDerive>();
    // Saved before the replacement below, since UseIdleDerive calls it. Call this once per state:
    // a second call would save UseIdleDerive itself, which would then recurse without end.
    state->Ext<TumblingIdleDerive>().tumbling_UseIdleDerive = derive.UseIdleDerive.Get();
    derive.UseIdleDerive = UseIdleDerive;
}

std::string LeaveForExplode(Game& game) {
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    StopLoopSound(game);
    return "explode";
}

bool SpinPressOutsidePostSlamWindow(Previous<&PlatformInput::SpinPressed> previous, PlatformInput& self, double& stamp) {
    const double before = stamp;
    if (!previous(self)) return false;
    if (!InPostSlamWindow(self.game)) return true;
    // The previous member may have moved the stamp, so a press refused in the post-slam window
    // puts the old value back.
    stamp = before;
    return false;
}

void ExplodeExitOnTap(WinCycle& winCycle) {
    winCycle.FinishActAlternativeCheck = [](WinCycle& self) { return ExplodeExit(self.game); };
    winCycle.FinishActAlternative = ExplodeOnTap;
}

void InactiveWhileTumbling(WinCycle& winCycle) {
    winCycle.HandleLevelUp.Wrap(HandleLevelUp);
}

}  // namespace rw
