#pragma once

#include "common/Library/State.h"
#include "core/Money.h"

namespace rw {

class Game;
struct MetaGame;
struct WinCycle;
namespace host {
struct Act;
}

// The win that the big-win checks measure, on each win cycle: `state.Ext<WinValue>()`. The win cycles measure the act's win,
// the win cycle after a bonus the bonus win meter; a pack that pays part of a win apart changes them.
struct WinValue : Extension<State> {
    HOOK(GetWinValue, Money());
};

// A roll-up's start on the experience meters: an act that gained experience (or leads into the bonus) becomes the current
// one, and each meter's target moves by the part of the act's gain that the roll-up pays of `win`.
void MoveExperienceTargets(MetaGame& meta, const host::Act& act, const Money& win);
// Tells the host whether the main game has finished presenting the spin, where its service listens.
void ReportPresentationComplete(Game& game, bool complete);
bool PresentationReported(Game& game);
// After a bonus, outside tournaments and once per spin: asks the level-up state for the big-win pop-up of this win when it
// reaches the layout's bonus threshold times the stage's bet, big when it reaches the big-win one. True when it asked.
bool RequestBonusBigWinPopup(Game& game, const Money& win);
// In a tournament: sends the owed end-of-act message, and asks for the end when no spins or no time are left.
void TournamentStep(Game& game, double delay);
// The start hook of a win cycle that tells the meta-game its win cycle starts: a cycle resumed after a pop-up state (the
// level-up, the paytable) or the one of the way back from a bonus is no new one.
void MetaGameWinCycleStart(Previous<&State::OnStateStart> previous, State& self, State* from);
// The free spins' win cycle ends as the main one does: its exits, finish and level-up handling, and the meta-game's start.
// The bonus win cycle, or null where either stage has none.
WinCycle* BonusEndsAsMain(Game& game);

}  // namespace rw
