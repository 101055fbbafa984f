#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/Money.h"

namespace rw::host {
struct Act;
}

namespace rw {

// A level-up that the host announced and the bar has not reached yet.
struct QueuedLevelUp {
    int level = 1;
    Money prevLevelXP, nextLevelXP, credits;
    int spins = 0;
};

// The experience targets of one bar. Absent bounds and experience are the empty text that comes before Init.
struct XPTargets {
    std::optional<Money> prevLevelXP, nextLevelXP, currentXP;
    // The experience total of the act whose roll-up last moved the target, and the one before it.
    Money curActXP, prevActXP;
    // Oldest first.
    std::deque<QueuedLevelUp> levelUps;
    // The bet's experience for the coming spin, on the bet-experience publishers; absent when none is pending.
    std::optional<Money> betXP;
};

// `game.MetaGame`: the meta-game facade. The touch and web platforms make an inert one (levels 1, nothing awarded, no bars);
// each publisher replaces it whole when its meta-game module loads and gives the hooks bodies. Every caller reads the
// meters and calls the hooks below; an empty hook does nothing.
struct MetaGame : Kind<MetaGame> {
    using Kind::Kind;

    // One bar: the game level (experience in this game) or the player level (across all games).
    struct Meter {
        int Level = 1;
        // A level-up was applied in this act and the level-up state has not begun.
        bool AdvancedDuringThisAct = false;
        // Paid by the level-ups applied since the last level-up state ended.
        Money AwardCredits;
        int AwardSpins = 0;
        // Where the bar stood when the running roll-up began.
        std::optional<Money> PreviousXP;
        // The bar's fill fraction from 0 to 1, absent until the first Update.
        std::optional<double> XPLambda;
        // What the host says the bar shows once the spin is over (per-spin experience).
        Money FinalXPAfterSpin;
    };
    Meter Game, Player;
    // Game level-ups applied since the last level-up state began.
    int LevelUpsThisAct = 0;
    // A player level-up unlocked every game; read through `Game`.
    bool UnlockAnyGame = false;
    bool Locked = false;
    // Per-spin experience: the roll-up targets counted so far against the spin's total win.
    Money CreditsEarnedSoFar, FinalCreditsForSpin;

    // The targets the bars move towards.
    struct Packet {
        XPTargets game, player;
    } XP_PACKET;

    struct TournamentState {
        // Read once when the meta-game loads: a tournament lasts the whole game.
        bool IsEnabled = false;
        int Lines = 0, MaxSpins = 0, Rank = 0;
        // As the host gave it; the interface formats it.
        std::string Score = "0";
        double TimeRemainingAtStart = 0, TimeStart = 0;
        void DecrementSpin() { --MaxSpins; }
    } Tournament;
    // Asks the host on every call; false ends the tournament.
    bool TournamentIsTimeLeft() const;

    // Around a win cycle: started fresh (not resumed after a pop-up), and left for another state; and for families' own cycles.
    HOOK(WinCycleStart, void());
    HOOK(WinCycleEnd, void());
    HOOK(CustomWinCycleStart, void());
    // A credit roll-up of a win has started: the targets move by the act's share.
    HOOK(RollupStart, void(const Money& award));
    // The roll-up of a progressive jackpot has started.
    HOOK(ProgressiveRollupStart, void(const host::Act& act));
    // The level-up state begins (the advanced flags are consumed) and ends (the awards are).
    HOOK(LevelUpStart, void());
    HOOK(LevelUpEnd, void());
    // The interface is set up: the bars read the host's figures.
    HOOK(Init, void());
    // Once a frame, before the render: the fill fractions.
    HOOK(Update, void());
    // Freezes the fractions around a family's own presentation.
    HOOK(Lock, void(bool locked));
    bool IsLocked() const { return Locked; }
    // Stops the jump of the bars at the end of a roll-up.
    HOOK(Disable, void());
    // Applies the queued level-ups that experience x reaches.
    HOOK(RECALCULATE_GAME_XP_METER, void(const Money& x));
    HOOK(RECALCULATE_PLAYER_XP_METER, void(const Money& x));
};

}  // namespace rw
