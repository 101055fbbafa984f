#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"

// Family QIM165: a major symbol that fills whole reels on two or more reels at once turns into its stacked symbol.
// Other families load its transform state ("MainStates/MainTransform"), and game folders read each stage's table.
namespace rw {

// A plain major's stacked symbol stands this many places after it in the stage's symbol table.
inline constexpr int StackedOffset = 12;
// Seconds from the transform's start until the reels show the stacked symbols.
inline constexpr double TransformSwapDelay = 0.75;

// The reels of one plain major that fill whole reels, and what they turn into.
struct TransformGroup {
    // The stacked symbol: the plain one plus StackedOffset.
    int symbol = 0;
    // Reels from 1, ascending; two or more.
    List<int> reels;
};

// What the family keeps for each stage: `Transforms(*game.MainUtility)`.
struct TransformTable {
    // By plain major symbol, from 0.
    std::map<int, TransformGroup> transformTable;
    // One per reel: the reel belongs to a group of the last fill. Absent until the stage's first fill.
    Maybe<List<bool>> currentStacks;
    // The plain symbol whose "Stacked<name>" banner shows; absent when none does.
    Maybe<int> currentStackBanner;
};
TransformTable& Transforms(StageUtility& utility);

// The reel belongs to a group of the stage's last fill.
bool IsTransformedReel(StageUtility& utility, int reel);

// `transform` of the stage tables: plays the transform movie over each reel of every group, and shows the stacked symbols
// 0.75 s after it starts. The bonus state is a copy of the main one, with data of its own.
struct Transform : Kind<Transform, State> {
    using Kind::Kind;

    bool Finished = false;
    // A fill run on this object found a group.
    bool transform = false;
    // The stacked symbols are still to be shown.
    bool swap = false;
    double transformTimer = 0;
    // The stacked symbol that the sound and banner belong to; kept after the state ends, for the win sound.
    Maybe<int> highestSymbol;

    // The spin's earlier choice, "bell" read as "animate".
    HOOK(DetermineNextState, std::string());
    // Fills the current stage's table and currentStacks; sets `transform` when a group was found, and never clears it.
    HOOK(FillTransformTable, void());
    // Whether the reel is a whole-reel stack of a major, and the symbol of its first segment.
    HOOK(IsStack, std::pair<bool, int>(int reel));
    HOOK(DoTransform, void());
    HOOK(HandleBanners, void());
    HOOK(PlayTransformSound, void());
    // The shown resting symbols, the marked winners above the rest.
    HOOK(DrawSymbols, void());
    // Rebuilds WinningSymbols of the game from the act's first award and its scatter awards.
    HOOK(MarkWinningSegments, Grid<bool>&());
    HOOK(DimNonWinningSymbols, void());
};

// The cells [reel][segment] of the awards marked at the transform's start, shared by both stages' states.
struct TransformWinners {
    Grid<bool> winningSymbols;
};

// The spin's earlier choice of next state, kept on the stage's spin state for the transform.
struct TransformSpin {
    std::string OrigNextState;
};

// The family's keys of the screen settings (`settings.Ext<StackSettings>()`). A layer whose settings leave them out draws
// the transform movie on the reel's first cell.
struct StackSettings {
    Point stackTransformOffset;
    struct Scale {
        double xScale = 1, yScale = 1;
    } stackedWinBox;
    // Carried for game folders.
    double introFadeInTime = 0, introFadeOutTime = 0, introFadeDuration = 0;
};

// Hides segments 2 and lower of every reel of the stage's last fill: a transformed reel is one symbol, drawn at segment 1.
void HideTransformedSegments(Game& game);

// Wrappers of a state's start and end that apply the hiding rule after the earlier body, which shows every symbol.
void KeepStacksHiddenOnStart(Previous<&State::OnStateStart> previous, State& self, State* previousState);
void KeepStacksHiddenOnEnd(Previous<&State::OnStateEnd> previous, State& self, State* next);

// The transform state of the stage in play.
Transform& CurrentTransform(Game& game);

// Shows every group of the table of the stage in play as its stacked symbol in the first segment, marked as winning, and
// hides the reel's other segments: the transform's swap, and the return from the free games for the main reels.
void ApplyTransform(Game& game);

// The family's "TransitionIntro", "Mathscreen" and "BonusComplete", each a new state: movie, fading text where there is one,
// enduring sound; done with the movie, swapped at 1.5 s. The texts fade by the layout's times as they stand when this runs,
// or, with `liveFades`, as they stand at each frame.
void MakeFreeGameTransitions(Game& game, bool liveFades);

}  // namespace rw
