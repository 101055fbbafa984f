// The return from the pick starts the roll-up of the act's other wins when they waited for it, gives the scatter awards the
// bonus cells and takes the pick's awards out of the list; an act that also triggers free spins keeps its way into them. No
// return writes the free spins' win on the award list: the message after a return tells the pick's payout instead.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

List<host::Cell> GetBonusSymbols(ReturnFromBonus& self) {
    Game& game = self.game;
    List<host::Cell> cells;
    const VisibleSymbolGrid& window = game.MainUtility->VisibleSymbols;
    for (int reel = 1; reel <= window.size(); ++reel)
        for (int segment = 1; segment <= window[reel].size(); ++segment)
            if (game.Symbol->Attr(window[reel][segment], "Bonus")) cells.push_back({reel - 1, segment - 1});
    return cells;
}

void ReturnFromPick(ReturnFromBonus& self, host::Act& act) {
    Game& game = self.game;
    // The act's other wins roll up once: the flag is the pick's, and a later return from the free spins must not pay again.
    if (!std::exchange(DelayWinCycle(game), false)) return;
    List<host::Award> kept;
    for (host::Award& award : act.awards) {
        if (award.outcomeType == "PickBonus") continue;
        if (award.outcomeType == "ScatterRecord") award.involved = self.Ext<PickReturn>().GetBonusSymbols();
        kept.push_back(std::move(award));
    }
    act.awards = std::move(kept);
    (*game.MainUtility->GoToWinCycle)();
}

// The framework's return forgets the act's next stage, which free spins have used up; the act of a pick that also triggers
// free spins has them still to play.
Ref<State> KeepNextStage(Previous<&State::exec> previous, ReturnFromBonus& self) {
    Game& game = self.game;
    host::Act* const act = game.FindCurrentAct("Main");
    if (!PickFlagsOf(game).returningFromPick || !act) return previous(self);
    std::optional<std::string> nextStage = act->nextStageKey;
    Ref<State> next = previous(self);
    act->nextStageKey = std::move(nextStage);
    return next;
}

void OnStateEnd(ReturnFromBonus& self, State*) {
    Game& game = self.game;
    host::Act* const act = game.FindCurrentAct("Main");
    if (!act) return;
    PickFlags& flags = PickFlagsOf(game);
    if (flags.returningFromPick) flags.freeSpinsAfterPick = act->nextStageKey.has_value();
    ReturnFromPick(self, *act);
}

// The platforms that let the return take idle input keep this rule beside their own: a spin taken before the end has
// started the roll-up of the act's other wins would start the next round first, and the roll-up would pay into it.
bool UnlessTheRestWaits(Previous<&IdleDerive::UseIdleDerive> previous, State& self, std::string_view name) {
    return !DelayWinCycle(self.game) && (!previous || previous(self, name));
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.Ext<PickReturn>().GetBonusSymbols = GetBonusSymbols;
    state.OnStateEnd = OnStateEnd;
    state.exec.Wrap(KeepNextStage);
    state.Ext<IdleDerive>().UseIdleDerive.Wrap(UnlessTheRestWaits);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw::QIM245
