#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/Maybe.h"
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
    Maybe<Money> prevLevelXP, nextLevelXP, currentXP;
    // The experience total of the act whose roll-up last moved the target, and the one before it.
    Money curActXP, prevActXP;
    // Oldest first.
    std::deque<QueuedLevelUp> levelUps;
    // The bet's experience for the coming spin, on the bet-experience publishers; absent when none is pending.
    Maybe<Money> betXP;
};

// One experience bar as every layer reads it, the game's or the player's. The publisher binds the getters to its record.
struct MetaGameMeter : Kind<MetaGameMeter> {
    using Kind::Kind;

    // How full the bar is, from 0 to 1, as the last Update computed it.
    HOOK(XPLambda, double());
    HOOK(Level, int());
    // A level-up was applied during this act, and the level-up state has not begun since.
    HOOK(AdvancedDuringThisAct, bool());
    // What the level-ups paid since the last level-up state ended.
    HOOK(AwardCredits, Money());
    HOOK(AwardSpins, int());
    // Where the bar stood when the running roll-up began; absent before Init.
    HOOK(PreviousXP, std::optional<Money>());
    // Of the game's bar: a player level-up unlocked every game, and the game level-ups since the level-up state began.
    HOOK(UnlockAnyGame, bool());
    HOOK(LevelUpsThisAct, int());
};

// `game.MetaGame`: the meta-game facade. The prototype platform has none; the phone's and the canvas's stub has no meters
// (Game and Player null); each publisher replaces it whole when its meta-game module loads, binds the meters to its record
// and gives the hooks bodies. An empty hook without a result does nothing.
struct MetaGame : Kind<MetaGame> {
    using Kind::Kind;

    // Null where the meta-game has no experience.
    Ref<MetaGameMeter> Game, Player;

    // The publisher's own record of both bars, which the meters read and which the host may be handed whole.
    struct Bar {
        int Level = 1;
        bool AdvancedDuringThisAct = false;
        Money AwardCredits;
        int AwardSpins = 0;
        Maybe<Money> PreviousXP;
        // Absent until the first Update.
        Maybe<double> XPLambda;
        // What the host says the bar shows once the spin is over (per-spin experience).
        Money FinalXPAfterSpin;
    };
    struct Record {
        Bar Game, Player;
        int LevelUpsThisAct = 0;
        bool UnlockAnyGame = false;
        bool Locked = false;
        // A level-up of either bar was applied during this act.
        bool AdvancedDuringThisAct() const { return Game.AdvancedDuringThisAct || Player.AdvancedDuringThisAct; }
        // Per-spin experience: the roll-up targets counted so far against the spin's total win.
        Money CreditsEarnedSoFar, FinalCreditsForSpin;
    } Metagame;
    // Makes Game and Player read Metagame.
    void BindMeters();

    // The targets the bars move towards.
    struct Packet {
        XPTargets game, player;
    } XP_PACKET;

    struct TournamentState {
        // Read once when the meta-game loads: a tournament lasts the whole game, and amounts show as whole credits.
        bool IsEnabled = false;
        // The tournament's lines, its spins left and the player's rank, as the host gave them.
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
    // The win whose roll-up moves the targets, where a layer rolls up another than the current act's.
    HOOK(RolledUpWin, Money());
    // The roll-up of a progressive jackpot has started.
    HOOK(ProgressiveRollupStart, void(const host::Act& act));
    // The level-up state begins (the advanced flags are consumed) and ends (the awards are).
    HOOK(LevelUpStart, void());
    HOOK(LevelUpEnd, void());
    // The interface is set up: the bars read the host's figures.
    HOOK(Init, void());
    // Once a frame, before the render: the fill fractions.
    HOOK(Update, void());
    // Freezes the fractions around a family's own presentation; without a body the bars are never frozen.
    HOOK(Lock, void(bool locked));
    HOOK(IsLocked, bool());
    // Stops the jump of the bars at the end of a roll-up.
    HOOK(Disable, void());
    // Applies the queued level-ups that experience x reaches.
    HOOK(RECALCULATE_GAME_XP_METER, void(const Money& x));
    HOOK(RECALCULATE_PLAYER_XP_METER, void(const Money& x));
};

// The meta-game runs a tournament; false where the platform has no meta-game.
bool TournamentEnabled(const Game& game);
// A tournament runs off the prototype with the host's meta-game service to ask for its bet and its formats.
bool HostTournament(const Game& game);
// The bar advanced during this act; false for an absent meter or one whose publisher gives the question no body.
bool MeterAdvanced(const Ref<MetaGameMeter>& meter);
// A level-up of this act waits for its pop-ups: the game's or the player's bar advanced; false without a meta-game.
bool LevelUpPending(const MetaGame* meta);
// A partial roll-up of `amount` out of the act's win moves each experience meter by that share of its remaining way, from
// the value where the last roll-up ended to the act's final experience. An act without a win moves nothing, so a zero win
// never divides; in a tournament nothing moves.
void MoveExperienceByShare(MetaGame& self, const host::Act& act, const Money& amount);
// The experience that `amount` out of `win` earns on the way from `before` (0 when absent) to `final` (no move when absent).
// The caller sees to a win above zero.
Money ExperienceShare(const std::optional<Money>& final, const std::optional<Money>& before, const Money& amount, const Money& win);
// The social meta-game in `game.MetaGame`: both bars on the host's experience, its level-ups queued until a bar reaches them,
// the host's callbacks, and the tournament that switches the experience off. The social publisher's, which the older mobile
// platform takes as its own.
void InstallSocialMetaGame(Game& game);
// Experience earned elsewhere only queues a level-up, without award, when its level differs from the meter's; the values
// passed in are not applied.
void QueueAsynchronousLevelUpsOnly(Game& game);

}  // namespace rw
