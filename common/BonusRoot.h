#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Game.h"
#include "common/Library/State.h"
#include "core/Text.h"
#include "host/Results.h"
#include "host/Screen.h"

namespace rw {

struct GameStage;
struct NewBet;
struct PrepStage;
struct StageUtility;

// The bonus copy of a main step, through whose id ("BonusUtility.finishAct") a later layer reaches the main body. The copy
// is taken as the bonus root loads: later changes to the main step do not reach it. None while the main stage has none.
template <class T>
Ref<T> BonusCopy(const Ref<T>& main, std::string_view id) {
    return main ? Ref<T>(main.any().Extend(id)) : Ref<T>();
}

// The same for a main state, which the bonus table then holds under its name, with the id "BonusStates.<name>".
inline Ref<State> CopyMainState(Game& game, std::string_view name) {
    const Ref<State> main = game.MainStates.Find(name);
    if (!main) return nullptr;
    const Ref<State> copy = extendWithId(name, main, Cat("BonusStates.", name));
    game.BonusStates[name] = copy;
    return copy;
}

// What a swap into the bonus leaves of the current act's lead: none, or the way back to the main stage where a retrigger
// came on the last free spin.
void SetNextStageKey(Game& game, const StageUtility& utility, bool retrigger);

// The bonus record as the bonus root leaves it: empty meters and messages, the first act, award and line, no free spins
// counted and no music yet.
void SetBonusUtilityDefaults(StageUtility& bonus);
// The members that answer for the stage in play, so that both records hold the same functions: taken as the bonus root
// loads, so a later replacement of the main member does not reach the bonus.
void ShareMainMembers(StageUtility& bonus, const StageUtility& main);

// Starts the bonus stage's underscore (or the music of that name) looped, with the layout's loop points (SOUND BONUS_UNDERSCORE_LOOP_START
// and _END, when both are there and the start is above 0), unless one is playing already or the stage has none.
void StartBonusUnderscore(Game& game, std::string_view name = "Underscore");

// The bonus stage's start without the music that the framework's start begins once the total is reset: "OnStageStart:Bonus"
// raised, the total bonus win and the act reset, the symbol attributes built where there are none, the layout's bonus
// spinner section in force where it has a speed, and the main stage's gaffe message carried over.
void BeginBonusStage(StageUtility& bonus);

// A retrigger without awards has had no win cycle to start its transition: the bonus new bet shows it, through the act's
// "Bonus" key, before it asks the host for the next spin, which would play on past it. One with awards is the award
// presentation's to show, or to pass over. None for any other act.
std::optional<std::string> ShowBareRetrigger(NewBet& self);

// The way out of a bonus whose spins are spent, by the act's key: the transition state of the name that the lookup gives,
// else the host's transition of that name, which takes the key so that it is asked for once. The bonus music (the sound
// named) stops, "UnderscoreTerm" plays and the bonus holds no underscore. "invalid" while the key names no transition.
std::string LeaveTheBonus(Game& game, host::Act& act, std::string_view underscore = "Underscore");

// The act whose key leads out of a bonus whose spins are spent; none while it names no stage (a host's transition that it
// asked for has taken it). A bonus that the host gave no free spin has no act of its own to name one (none at all, or an
// earlier bonus's, whose key the entry cleared) and would stay as it is for ever: that is an error.
host::Act* ActLeavingTheBonus(Game& game);

// The next free spin, when the host has one: counted on the evaluator (the development host counts its own) and started;
// none once the bonus's spins are spent.
std::optional<std::string> StartFreeSpin(NewBet& self);

// The bonus stage's preparation at a swap into it, without the "BonusUtility.PrepStage" event that the framework's raises
// first: the act's next-stage key, the animate matrix on entry, the banners and the meters, then the running transition or
// "freeSpinMeterRollup".
Ref<State> PrepareBonusStage(PrepStage& self, StageUtility& utility, GameStage& previousStage);

}  // namespace rw
