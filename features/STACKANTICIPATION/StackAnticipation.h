#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Library/Spinner.h"
#include "core/List.h"
#include "core/Tree.h"

// The stack-anticipation pack: once consecutive reels have landed full of one of the major symbols, the next reel spins on at
// an anticipation speed with its movie and sound while the later reels wait; a reel that continues the stack passes the
// anticipation on, one that does not releases the waiting reels.
namespace rw {

// `game.Ext<StackAnticipation>()`: the layout tag GAME_FEATURE.STACK_ANTICIPATION_CONFIG, typed; read again on
// "JustBootedUp" and "RefreshLayout".
struct StackAnticipation {
    Tree config = Tree::Table("STACK_ANTICIPATION_CONFIG");

    // THRESHOLD; an Error naming the key where the tag lacks it.
    int Threshold() const;
    List<int> Symbols() const;
    bool Flag(std::string_view key) const { return config.IsTrue(key); }
    // The speed of an anticipation at this stack length: STACK_LENGTH_SPEEDS "LENGTH<n>" in the stack-length mode, else
    // ANTICIPATION_SPEED; none where the layout has neither.
    std::optional<double> Speed(int length) const;
};
StackAnticipation& StackAnticipationOf(Game& game);
// The speed of an anticipated reel at this stack length; the standard anticipation's where the layout gives none.
double AnticipationSpeed(Game& game, int length);
void LoadStackAnticipation(Game& game);

// Whether the pack works in the stage in play ("MAIN", "BONUS").
bool CheckStageEnabled(Game& game);
// Whether the stopped reel shows one major symbol in every visible cell, by exact index.
bool IsStack(Game& game, int reel);
void CheckRunningStack(Game& game, int reel);
// Whether the reel's top symbol wins in the act, or is a wild in an act with awards.
bool isWinningSymbolType(Game& game, int reel);
// Whether the reel spins at the anticipation speed of the stack before it; false for a reel with none before it.
bool CheckSpinSpeed(Game& game, int reel);
// The names of the sound and the movie of an anticipation that the reel's stop starts.
std::string StackAnticipationSound(Game& game, int reel);
std::string StackAnticipationMovie(Game& game, int reel);
// Plays the sound and rewinds the movie of the anticipation that the reel's stop starts.
void GetStackAnticipationAssets(Game& game, int reel);

// What the pack adds to the spin's anticipation record; per reel from 1.
struct StackAnticipationRecord {
    List<int> symbols;
    // The stack length when the reel started an anticipation, else 0; an anticipation is due after the reel.
    List<int> StackLength;
    List<bool> StackAnticipationTrigger;
    // By stack length: the advances of an anticipation.
    std::map<int, int> AdvanceCountByStackLength;
};
StackAnticipationRecord& StackRecordOf(Game& game);

// What the pack adds to the standard spinner: the stopped reels in a row, up to the last stopped one, full of one major.
struct RunningStack {
    int runningStack = 0;
    int runningStackSymbol = -1;
};
RunningStack& RunningStackOf(Game& game);

}  // namespace rw
