#pragma once

#include <string>

#include "common/Library/State.h"
#include "core/List.h"
#include "host/Results.h"

namespace rw {

// `preShow` of both stages: every winning payline of the act, in buckets of about a fixed number of lines, before the win
// cycle shows the awards one by one. It always goes on to "winCycle" and starts the roll-up as it ends.
struct PreShow : Kind<PreShow, State> {
    using Kind::Kind;
    using Bucket = List<host::Award>;

    // The winning symbols play their win movies over a dimmed reel area.
    HOOK(ShouldAnimate, bool());
    HOOK(Animate, void());
    // Animate's dim under the movies.
    HOOK(DrawDim, void());
    // The paylines of one bucket, where DrawsPaylines: on real-money builds only, here.
    HOOK(DrawPaylines, void(const Bucket& awards));
    HOOK(DrawsPaylines, bool());
    // The underscore's volume while the pre-show plays over the act's win sound.
    HOOK(DuckingVolume, double());
    HOOK(GenerateAwardBuckets, void());

    // Seconds that each bucket shows.
    double Duration = 0;
    // "TRUE" animates the winning symbols.
    std::string animate;

    // When the current bucket's drawing began; the buckets of the act, and the one shown, from 1.
    double StartTime = 0;
    List<Bucket> awardBuckets;
    int currentAwardBucket = 1;
};

}  // namespace rw
