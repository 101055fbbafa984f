#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"

namespace rw {

// One cubic Bezier segment of a reel's vertical offset, in symbol heights along the direction of travel, lasting `time`
// curve seconds at speed 1.
struct SplineSegment {
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0, time = 0;
};

// The segments of each moving state: "BuckUp", "BuckDown", "Advance", "BounceDown", "BounceUp".
using MotionTable = std::map<std::string, List<SplineSegment>, std::less<>>;

// `game.SpinnerConfig`: the motion every reel follows.
struct SpinnerConfig : Kind<SpinnerConfig> {
    using Kind::Kind;
    MotionTable states;
};

// `game.AnticipationHandler`: what the spinner decided about anticipation for this spin.
struct AnticipationHandler : Kind<AnticipationHandler> {
    using Kind::Kind;
    // Per reel: its landing starts the anticipation of the next reel.
    List<bool> antiTrigger;
};

// Entry r of `game.SpinnerState`: how reel r moves in the spin in play. The spinner makes them afresh at each start.
struct SpinRecord : Kind<SpinRecord> {
    using Kind::Kind;

    int reelIndex = 1;
    int segCount = 0;
    // "Down" or "Up"; anything else neither moves nor shifts.
    std::string direction = "Down";
    int stopDelay = 0;
    // The value of `advances` at which the reel lands.
    int currentAdvanceCount = 0;
    int advances = 1;
    // What the reel pulls in, in pull order; wraps round while the reel keeps spinning.
    List<int> advanceReelStrip;
    int targetStop = 0;
    std::optional<std::map<int, int>> replacementData;

    std::string state = "Done";
    int splineIndex = 1;
    // Curve seconds into the segment; negative while the reel waits for its start.
    double splineTime = 0;
    double speed = 1;
    std::optional<double> lastUpdateTime;

    bool slammed = false;
    bool dontStop = false;
    bool anticipating = false;
    bool smartReel = false;
    bool isDisabled = false;

    // Called when the reel reaches its landing advance, then OnSpinDone.
    HOOK(OnReelLand, void());
    HOOK(OnSpinDone, void());
};

}  // namespace rw
