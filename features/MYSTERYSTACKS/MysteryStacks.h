#pragma once

#include <optional>
#include <string>

#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"

// The mystery-stacks pack: the reels that the act marks land showing the mystery symbol, and a reveal state after them turns
// every mystery cell into the symbol that it stands for on this spin, with a transform movie over each. The family layer gives
// the decoding of the marked reels and the mystery symbol's index in the replacement maps.
namespace rw {

// What the host adds to an act: `act.Ext<MysteryStacksAct>()`.
struct MysteryStacksAct {
    // The mysterious reels, a bit a reel: bit 0 for reel 1. Absent: none.
    Maybe<long long> bonusMajor;
};

// What the family layer gives the stage utility: the base-2 digits of a whole number, least significant first, so that entry
// r is 1 when reel r is mysterious; empty for 0.
struct MysteriousReels : Extension<StageUtility> {
    HOOK(GetMysteriousReels, List<int>(long long number));
};
// The mystery symbol's index in the act's replacement maps, which the family layer gives the standard spinner.
struct MysteryReplacement {
    Maybe<int> Replacement;
};

// Reel r of the act is mysterious. An Error naming the family's member where a layer should give it and none has.
bool IsMysterious(Game& game, const List<int>& digits, int reel);

// `game.Ext<MysteryStacksHelper>()`: the symbol that the mystery cells become on this spin; none before it is known.
struct MysteryStacksHelper {
    Maybe<int> hiddenSymbol;
};

// The reveal state, after the state that GAME_FEATURE.MYSTERY_STACKS_CONFIG STATE names; a copy in each stage that it serves.
struct MysteryStacks : Kind<MysteryStacks, InsertedState> {
    MysteryStacks(Game& game, std::string_view name) : Kind(game, name) {}

    struct Cell {
        int r = 1, s = 1;
    };
    List<Cell> mysteriousSymbols;
    double transformTimer = 0;
    // The least time of the reveal, in seconds.
    double Duration = 0;
    std::string transformAsset;
    // Unset until a layout reload: the movies then take the symbol animation layer.
    Maybe<int> TransformLayer;

    // True when no transform movie plays.
    HOOK(DoStackReveal, bool());
    HOOK(RevealAboveBelowSymbols, void());
};

}  // namespace rw
