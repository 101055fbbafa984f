// The motion curves of the reels and the arithmetic from seconds to advances.
#include <algorithm>

#include "common/Library/AdvanceCount.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {

// Each segment starts at the value where the one before it ends, also from BuckUp into BuckDown
// and BounceDown into BounceUp; changing one end alone makes the reel jump.
MotionTable StandardMotion() {
    return {
        {"BuckUp", {{0, -0.132795, -0.341463, -0.372, 0.1}, {-0.372, -0.372348, -0.372, -0.372, 0.01}}},
        {"BuckDown", {{-0.372, -0.368067, -0.348501, -0.292455, 0.045}, {-0.292455, -0.237003, -0.14622, 0, 0.045}}},
        {"Advance", {{0, 0.33, 0.67, 1.0, 0.057}}},
        {"BounceDown",
         {{0, 0.080598, 0.091887, 0.117723, 0.012},
          {0.117723, 0.138141, 0.151806, 0.162378, 0.013},
          {0.162378, 0.181221, 0.19104, 0.194490, 0.025}}},
        {"BounceUp", {{0.194490, 0.193605, 0.179565, 0.161349, 0.025}, {0.161349, 0.108471, 0.008355, 0, 0.075}}},
    };
}

int TallestReel(Game& game) {
    GameStage& stage = *game.Stage;
    int tallest = 3;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) tallest = std::max(tallest, stage.GetSegmentCount(reel));
    return tallest;
}

int WholeWindowCount(Game& game, int count) {
    return WholeWindowCount(count, TallestReel(game));
}

int WholeWindowCount(int count, int rows) {
    return std::max(count, rows + 2);
}

// The negated comparison also refuses NaN, which a test for speed <= 0 would let through.
double CheckedSpeed(double speed) {
    if (!(speed > 0)) Fail("reels cannot advance at a speed of {}", speed);
    return speed;
}

namespace {

// Takes the delay, the bounce and, with the flag set, the buck from the length, then divides by
// the time of one advance. At speed 1, with 0.057 s an advance and 0.15 s of bounce, length 2 and
// delay 0.5 give 1.35 / 0.057 = 23.7, so 24.
int CalculateAdvanceCount(SpinnerConfig& self, double length, double delay, double speed, bool bounce) {
    CheckedSpeed(speed);
    const double advance = self.GetAdvanceTime() / speed;
    const double still = (self.GetBounceUpDownTime() + (bounce ? self.GetBuckUpDownTime() : 0)) / speed;
    // However short the spin, the count is at least one more than the tallest reel's rows: 4 for 3
    // rows.
    const double count = std::max((length - delay - still) / advance, static_cast<double>(TallestReel(self.game) + 1));
    return Ceil(count);
}

// Subtracts no still time and sets no minimum, so a delay longer than the length gives zero or
// less.
int CalculateAdvanceOffset(SpinnerConfig& self, double length, double delay, double speed) {
    return Ceil((length - delay) / (self.GetAdvanceTime() / CheckedSpeed(speed)));
}

void Load(Game& game) {
    game.SpinnerConfig = game.Make<SpinnerConfig>();
    SpinnerConfig& config = *game.SpinnerConfig;
    config.states = StandardMotion();
    config.CalculateAdvanceCount = CalculateAdvanceCount;
    config.CalculateAdvanceOffset = CalculateAdvanceOffset;
}

const Module module{"Library/SpinnerConfig", Load};

}  // namespace

const List<SplineSegment>* MotionStates::FindAnew(std::string_view state) const {
    // Of a handful of states: a walk that compares lengths first costs less than the tree's comparisons of whole texts.
    for (const MotionTable::value_type& entry : table_)
        if (entry.first.size() == state.size() && entry.first == state) {
            // Points into the table, so it holds only while that entry lives; a failed search
            // leaves it unchanged.
            last_ = &entry;
            return &entry.second;
        }
    return nullptr;
}

const List<SplineSegment>& MissingSegments(Game& game, std::string_view state) {
    Require(game.SpinnerConfig.get(), "SpinnerConfig");
    Fail("the motion table has no segments for the state \"{}\"", state);
}

void SpinRecord::StepCurve(double now) {
    // One frame's share of a segment when there is no earlier step to measure from.
    constexpr double FrameTime = 0.0166667;
    // At speed 2, a step of 0.02 s moves 0.04 s along the curve.
    splineTime += (lastUpdateTime ? now - *lastUpdateTime : FrameTime) * speed;
    lastUpdateTime = now;
}

double SpinnerConfig::StateTime(std::string_view state) const {
    double time = 0;
    // An unknown state takes 0 s instead of failing; the standard BuckUp takes 0.1 + 0.01 = 0.11
    // s.
    if (const List<SplineSegment>* const segments = states.Find(state))
        for (const SplineSegment& segment : *segments) time += segment.time;
    return time;
}

}  // namespace rw
