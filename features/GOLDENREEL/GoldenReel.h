#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Screen.h"

// The golden-reel pack: in the free spins a reel that the host's act makes golden turns with a staggered transform movie while
// the reels spin, shows the golden art behind it until the bonus ends, and after every free spin its cells of symbol 1 turn
// into the split symbol with a movie of their own before the awards are presented.
namespace rw {

using host::Point;

struct GoldenReelAssets {
    std::string TransformMovie = "FGReelTransform", TransformSound = "FGReelTransform";
    std::string PostTransformMovie = "FGReelPostTransformFX", PostTransformSound = "FGReelPostTransformFX";
    // A sprite.
    std::string GoldenReelStatic = "FGReelTransform";
    std::string LockedBanner = "FGGoldenReelLocked";
};

// What the pack adds to `BonusUtility`; per reel from 1.
struct GoldenReelStage : Extension<StageUtility> {
    // Golden by the acts seen since the bonus began; turned golden on screen.
    List<bool> GoldenReels, ReelsTurnedGolden;
    // Symbol 1 -> the first symbol with the attribute "Split"; made on first use.
    Maybe<std::map<int, int>> splitSymbolIndex;
    GoldenReelAssets Assets;

    HOOK(ClearReelsTurnedGolden, void());
    // Reels whose current act maps symbol 1 to its split symbol become golden; none turns back.
    HOOK(CopyGoldenReels, void());
    // Golden, but not yet turned, ascending.
    HOOK(GetReelsToBeTurnedGolden, List<int>());
    HOOK(GetGoldenReelScale, Point());
    // The golden art behind every turned reel.
    HOOK(DrawGoldenReels, void());
};
GoldenReelStage& GoldenReelsOf(Game& game);

// What the pack adds to the standard spinner: the reel-transform movies started in this spin, and when the last started.
struct GoldenReelSpinner : Extension<StandardSpinner> {
    int NoOfTransformMovies = 0;
    double timer = 0;

    // The staggered transform movies of the reels being turned, with the locked banner.
    HOOK(DrawReelTransform, void());
    // The effect on a golden reel, once a spin.
    HOOK(DrawPostReelTransform, void(int reel));
};
// What the pack adds to a reel record: its transform sound has been started in this spin.
struct GoldenReelRecord {
    bool IsSoundPlaying = false;
};

// A game's own point of its settings (`<name>.x`, `<name>.y`), or the fallback.
Point GoldenSettingsPoint(Game& game, std::string_view name, Point fallback);
// Where a reel's golden art goes: its top cell plus the settings' reelTransformOffset.
Point GoldenReelPosition(Game& game, int reel);

// "transform" of the bonus stage: the golden reels' cells of symbol 1 become the split symbol.
struct GoldenTransform : Kind<GoldenTransform, State> {
    GoldenTransform(Game& game, std::string_view name) : Kind(game, name) {}

    std::set<std::string, std::less<>> MoviesToRewind;
    // Once nothing plays: award parsing, finish act or idle.
    HOOK(DetermineNextState, std::string());
};

}  // namespace rw
