#pragma once

#include <string>

#include "core/Functor.h"

namespace rw {

// `finishAct` of a stage record: ends the presentation of an act and names where the game goes: a transition to another
// stage, the next act, a replay, or a new spin; "invalid" stays. The bonus holds a copy with its own HandleTransition.
// The argument says whether the player asked for it; the spin state's call counts as the player's.
struct FinishAct : Functor<FinishAct, std::string(bool userInitiated)> {
    using Functor::Functor;

    // Slams the roll-up; the body does not use the answer.
    HOOK(HandleUserSlam, std::string());
    // Starts the transition that the lookup names.
    HOOK(TransitionCall, std::string(std::string_view transition));
    HOOK(CallNewBet, std::string());
    HOOK(StateAfterPresentation, std::string());
    HOOK(MainStateBeforeTransitionToBonus, std::string());
    // False holds the end of the act.
    HOOK(PlatformCanGoToNextAct, bool());
    HOOK(HandleTransition, std::string(std::string_view transition));
    HOOK(DisableWinBanners, void());
    // Before the act moves on: stops the win cycle's loop sound (StopWinLoop); a layer whose win cycle stops its own leaves it.
    HOOK(EndWinLoop, void());
    // The next act of the spin, once the roll-up has ended: marks the spin state's respin and goes on to the state after the
    // presentation; a layer may count the act here instead.
    HOOK(GoToNextAct, std::string());
    // Whether a roll-up still holds the act: a slam on the player's press, and no transition or next act until it ends.
    HOOK(RollupRuns, bool());

    // The developer tools' automated slam acts as a player's press: it slams the roll-up and starts the next bet.
    bool honoursAutomatedSlam = true;
};

// The framework's slam: the roll-up ends at once, and play goes on to the state after the presentation.
std::string SlamAndFinish(FinishAct& self);

// Stops the win cycle's loop sound of the act's highest-win symbol, when it plays: an act's end does so before it moves on.
void StopWinLoop(Game& game);

}  // namespace rw
