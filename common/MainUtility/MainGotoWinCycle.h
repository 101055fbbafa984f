#pragma once

#include "core/Functor.h"
#include "core/Money.h"
#include "host/Results.h"

namespace rw {

class Game;

// `GoToWinCycle` of both stage records (one object): starts the presentation of the act's win: the roll-up, the meters,
// the total-win and first-award messages.
struct GoToWinCycle : Functor<GoToWinCycle, void()> {
    using Functor::Functor;

    // The win to roll up: ComputeWin of the main award parsing.
    HOOK(ComputeWin, Money());
    // Sets CurrentAward and CurrentLine to 1; null when the act has no award.
    HOOK(GetFirstAward, host::Award*());
    // The win meter always takes the win, the credits unless the bonus win reaches them after the bonus.
    HOOK(AddToMeters, void(const Money& win));
    // The total-win message of a win above 0, as the roll-up starts.
    HOOK(ShowTotalWin, void(const Money& win));
};

// The framework's meters step: the win meter, the credits and the bonus total take the act's win, as the layout's pre- and
// post-roll-up switches say.
void AddWinToMeters(Game& game, const Money& win);
// Its second half: the credits and the bonus total, without the win meter.
void AddWinToCredits(Game& game, const Money& win);
// The framework's last steps, after its total-win message: the payline depth, the first award's description and the
// underscore's ducking.
void ShowFirstAward(GoToWinCycle& self);

}  // namespace rw
