#pragma once

#include "core/Functor.h"
#include "core/Money.h"

namespace rw {

// One experience meter of the meta-game, the game's or the player's: what the bar shows and what its level-ups paid.
struct MetaGameMeter : Kind<MetaGameMeter> {
    using Kind::Kind;

    // How full the bar is, from 0 to 1.
    HOOK(XPLambda, double());
    HOOK(Level, int());
    // A level-up was applied during this act, and the level-up state has not begun since.
    HOOK(AdvancedDuringThisAct, bool());
    // What the level-ups paid since the last level-up state ended.
    HOOK(AwardCredits, Money());
    HOOK(AwardSpins, int());
};

// `game.MetaGame`: what the platform's meta-game layer offers the framework. The prototype platform has none; the phone's and
// the canvas's stub has no meters, and a publisher replaces it whole.
struct MetaGame : Kind<MetaGame> {
    using Kind::Kind;

    // Around a presentation that counts a win up; family layers give them bodies.
    HOOK(WinCycleStart, void());
    HOOK(WinCycleEnd, void());
    // Read the meters from the host once the interface is set up, and compute the bars each frame.
    HOOK(Init, void());
    HOOK(Update, void());
    // Around the level-up pop-ups: the first consumes the advanced flags, the second the awards.
    HOOK(LevelUpStart, void());
    HOOK(LevelUpEnd, void());
    // Whether the bars are frozen; without a body they are not.
    HOOK(IsLocked, bool());

    // Null where the meta-game has no experience.
    Ref<MetaGameMeter> Game, Player;

    struct TournamentState {
        // The player is in a tournament: amounts show as whole credits.
        bool IsEnabled = false;
        // The tournament's lines, its spins (0 for no limit) and the player's rank; the publisher keeps them.
        int Lines = 0, MaxSpins = 0, Rank = 0;
    } Tournament;
};

}  // namespace rw
