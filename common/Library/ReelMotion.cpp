// The motion half of the reel library: time steps along the spline table, column shifts, pulls and the slam.
#include "common/Library/AdvanceStrip.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// A state or direction of every frame is compared as a view of a literal, whose length is known, so with no library call.
using namespace std::literals;

List<Ref<SpinRecord>>& GetSpinnerState(Reel& self) {
    return self.game.SpinnerState;
}

void Raise(Game& game, std::string_view event, const SpinRecord& record) {
    game.Event->Trigger(event, record.reelIndex);
}

// The landing advance is reached unless an earlier reel's anticipation keeps this one going.
void EndAdvance(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    ++record.advances;
    self.ShiftSymbolMatrix(record, visible, above, below);
    if (record.advances <= record.currentAdvanceCount - 1) return;
    if (record.dontStop) {
        ++record.advances;
        return;
    }
    LandReel(self.game, record);
}

void EndState(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    static constexpr std::pair<std::string_view, std::pair<std::string_view, std::string_view>> next[] = {
        {"BuckUp", {"BuckDown", "ReelSpinnerBuckDown"}},
        {"BuckDown", {"Advance", "ReelSpinnerAdvance"}},
        {"BounceDown", {"BounceUp", "ReelSpinnerBounceUp"}},
        {"BounceUp", {"Done", "ReelSpinnerDone"}},
    };
    if (record.state == "Advance") return self.EndAdvance(record, visible, above, below);
    for (const auto& [from, to] : next)
        if (record.state == from) {
            record.state = to.first;
            Raise(self.game, to.second, record);
            return;
        }
}

// A step crosses at most one segment boundary, so a long frame makes the reel fall behind rather than skip advances.
bool SpinOneFrame(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.isDisabled) return true;
    record.StepCurve(self.game.Utility().timer);

    const List<SplineSegment>& segments = MotionSegments(self.game, record.state);
    const double duration = segments[record.splineIndex].time;
    if (record.splineTime > duration) {
        record.splineTime = duration > 0 ? std::fmod(record.splineTime, duration) : 0;
        if (++record.splineIndex > segments.size()) {
            record.splineIndex = 1;
            self.EndState(record, visible, above, below);
        }
    }
    return false;
}

void ShiftSymbolMatrix(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    // Each list hands its edge entry to the next one along the direction of travel.
    const auto shiftDown = [](Column& list, int entering) {
        const int leaving = list.empty() ? entering : list.back();
        for (int i = list.size(); i >= 2; --i) list[i] = list[i - 1];
        if (!list.empty()) list[1] = entering;
        return leaving;
    };
    const auto shiftUp = [](Column& list, int entering) {
        const int leaving = list.empty() ? entering : list.front();
        for (int i = 1; i < list.size(); ++i) list[i] = list[i + 1];
        if (!list.empty()) list[list.size()] = entering;
        return leaving;
    };
    // The pull comes last, so that what it raises finds the column already moved, its entering place still holding what it
    // held.
    if (record.direction == "Down"sv) {
        Column* const entering = !above.empty() ? &above : !visible.empty() ? &visible : !below.empty() ? &below : nullptr;
        const int kept = entering ? entering->front() : 0;
        shiftDown(below, shiftDown(visible, shiftDown(above, kept)));
        const int pulled = self.PullNewSymbol(record);
        if (entering) entering->front() = pulled;
    } else if (record.direction == "Up"sv) {
        Column* const entering = !below.empty() ? &below : !visible.empty() ? &visible : !above.empty() ? &above : nullptr;
        const int kept = entering ? entering->back() : 0;
        shiftUp(above, shiftUp(visible, shiftUp(below, kept)));
        const int pulled = self.PullNewSymbol(record);
        if (entering) entering->back() = pulled;
    }
}

PulledSymbol PullNewSymbol(Reel& self, SpinRecord& record) {
    self.game.Event->Trigger("Spinner:PullNewSymbol");
    const List<int>& strip = record.advanceReelStrip;
    const int symbol = strip[PulledEntry(record, strip.size())];
    return record.replacementData ? self.ReplacementCheck(record, symbol) : symbol;
}

int ReplacementCheck(Reel&, SpinRecord& record, int symbol) {
    if (!record.replacementData) return symbol;
    const auto found = record.replacementData->find(symbol);
    return found == record.replacementData->end() ? symbol : found->second;
}

double B1(Reel&, double lambda);
double B2(Reel&, double lambda);
double B3(Reel&, double lambda);
double B4(Reel&, double lambda);

// The segment's curve at `lambda`: its weights are worked out in line while no layer replaces or watches them.
double CurveAt(Reel& self, const SplineSegment& segment, double lambda) {
    if (self.B1.IsPlain(B1) && self.B2.IsPlain(B2) && self.B3.IsPlain(B3) && self.B4.IsPlain(B4))
        return segment.p1 * B1(self, lambda) + segment.p2 * B2(self, lambda) + segment.p3 * B3(self, lambda) +
               segment.p4 * B4(self, lambda);
    return segment.p1 * self.B1(lambda) + segment.p2 * self.B2(lambda) + segment.p3 * self.B3(lambda) + segment.p4 * self.B4(lambda);
}

double CalculateOffset(Reel& self, SpinRecord& record) {
    const SplineSegment& segment = MotionSegments(self.game, record.state)[record.splineIndex];
    // A segment of no time counts as run out.
    const double lambda = 1 - Progress(record.splineTime, segment.time);
    const double value = CurveAt(self, segment, lambda);
    const double offset = value * ActiveSettings(self.game).symbolHeight;
    if (record.direction == "Down"sv) return offset;
    if (record.direction == "Up"sv) return -offset;
    return 0;
}

double B1(Reel&, double lambda) {
    return lambda * lambda * lambda;
}
double B2(Reel&, double lambda) {
    return 3 * lambda * lambda * (1 - lambda);
}
double B3(Reel&, double lambda) {
    return 3 * lambda * (1 - lambda) * (1 - lambda);
}
double B4(Reel&, double lambda) {
    return (1 - lambda) * (1 - lambda) * (1 - lambda);
}

int NumOfSymOnReel(Reel&, const Column& symbols, int symbol) {
    return static_cast<int>(std::count(symbols.begin(), symbols.end(), symbol));
}

int NumOfSymTypeOnReel(Reel& self, const Column& symbols, int symbol) {
    GameStage& stage = *self.game.Stage;
    const int type = stage.GetBasicSymbolType(symbol);
    return static_cast<int>(
        std::count_if(symbols.begin(), symbols.end(), [&](int each) { return stage.GetBasicSymbolType(each) == type; }));
}

// A slammed reel finishes its present motion at base speed and then needs exactly as many advances as it has segments.
void Slam(ReelSlam& self, SpinRecord& record, Column&, Column& above, Column& below) {
    if (record.slammed) return;
    Game& game = self.game;
    Reel& reel = *game.Reel;
    record.splineTime = std::max(record.splineTime, 0.0);
    const int lastRun = record.currentAdvanceCount - self.GetSlamRun(record);
    if (record.state != "Done" && (record.advances < lastRun || record.advances > record.currentAdvanceCount)) record.advances = lastRun;
    if (record.direction == "Down") {
        if (!above.empty()) above.back() = reel.PullNewSymbol(record);
    } else if (!below.empty()) {
        below.back() = reel.PullNewSymbol(record);
    }
    self.Reset();
    record.dontStop = false;
    record.speed = game.LYT.Number("SPINNER.SPEED");
    record.slammed = true;
}

int GetSlamRun(ReelSlam&, const SpinRecord& record) {
    return record.segCount;
}

void ResetSlam(ReelSlam& self) {
    Game& game = self.game;
    if (game.AnticipationHandler) game.AnticipationHandler->antiTrigger.clear();
    game.Reel->AnimateStartTimer.clear();
}

}  // namespace

void LandReel(Game& game, SpinRecord& record) {
    record.state = "BounceDown";
    Raise(game, "ReelSpinnerBounceDown", record);
    record.OnReelLand();
    record.OnSpinDone();
}

void InstallReelMotion(Reel& reel) {
    reel.GetSpinnerState = GetSpinnerState;
    reel.Spin = SpinOneFrame;
    reel.EndState = EndState;
    reel.EndAdvance = EndAdvance;
    reel.Slam = reel.game.Make<ReelSlam>();
    reel.Slam->exec = Slam;
    reel.Slam->Reset = ResetSlam;
    reel.Slam->GetSlamRun = GetSlamRun;
    reel.ShiftSymbolMatrix = ShiftSymbolMatrix;
    reel.PullNewSymbol = PullNewSymbol;
    reel.ReplacementCheck = ReplacementCheck;
    reel.CalculateOffset = CalculateOffset;
    reel.B1 = B1;
    reel.B2 = B2;
    reel.B3 = B3;
    reel.B4 = B4;
    reel.NumOfSymOnReel = NumOfSymOnReel;
    reel.NumOfSymTypeOnReel = NumOfSymTypeOnReel;
}

}  // namespace rw
