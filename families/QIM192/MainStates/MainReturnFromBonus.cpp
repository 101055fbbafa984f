// Back from the free games the low loop resumes where the intro stopped it, and the free-game win goes onto the trigger's
// award of type -1, which the win cycle then shows with the act's other awards.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform/Prototype/Prototype.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

void ResumeMusic(Previous<&State::OnStateStart> previous, State& self, State* last) {
    if (previous) previous(self, last);
    UnderscorePlayer& music = UnderscorePlayerOf(self.game);
    music.setMasterVolume(1);
    music.startMainUnderscore();
}

bool TheTriggerAward(ReturnFromBonus&, const host::Award& award) {
    return award.type == -1;
}

// The pay table comes back to the return: the win goes on the awards and the meters as the return is left for good.
void OnStateEnd(ReturnFromBonus& self, State* next) {
    if (IsInterruption(next)) return;
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    if (host::Act* const act = game.FindCurrentAct("Main")) {
        self.UpdateAwardList(act->awards, self.freeGamesWin);
        SortInPresentationOrder(*main.parseAwards, act->awards);
    }
    (*main.GoToWinCycle)();
    TriggerOf(game).mainWinRollupPending = false;
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.OnStateStart.Wrap(ResumeMusic);
    state.CarriesBonusWin = TheTriggerAward;
    state.OnStateEnd = OnStateEnd;
    // The end pays the trigger's act and starts its roll-up: the platforms that let the return take idle input hand on to
    // the win cycle first, which takes the spin. A spin taken here would end the return on the next round, with the meters
    // and perhaps the act already the next spin's, and nothing left to advance the roll-up.
    state.Ext<IdleDerive>().UseIdleDerive = [](State&, std::string_view) { return false; };
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
