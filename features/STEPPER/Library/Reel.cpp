// The stepper reel model: a reel keeps two symbols above its window and one below; every advance pulls one strip entry and
// shifts the window by one place, so symbols and blanks keep alternating; a slow frame skips strip entries instead of
// shifting several times, and a slam leaves each reel its last five (or six) advances.
#include "common/Library/Reel.h"

#include <cmath>

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"
#include "host/Host.h"

namespace rw {

bool IsBlank(Game& game, int symbol) {
    return symbol == game.Ext<StepperGame>().blank;
}

bool SameBlankness(Game& game, int a, int b) {
    return IsBlank(game, a) == IsBlank(game, b);
}

int StripEntry(const SpinRecord& record, int advances) {
    const int length = record.advanceReelStrip.size();
    if (length == 0) Fail("reel {} has no advance strip to pull from", record.reelIndex);
    return Modulo(advances - 1, length) + 1;
}

int EnteringNeighbour(Game& game, const SpinRecord& record) {
    const VisibleSymbolGrid& window = game.Utility().VisibleSymbols;
    const List<int>& side = record.direction == "Up" ? window.Below[record.reelIndex] : window.Above[record.reelIndex];
    if (side.empty()) Fail("reel {} has no rows outside its window on the side its symbols enter from", record.reelIndex);
    return record.direction == "Up" ? side.back() : side.front();
}

namespace {

// Advances a reel keeps at the end of its spin: its window and the rows above it.
int LastRun(const SpinRecord& record, const Column& above) {
    return record.segCount + above.size();
}

// The step of a completed advance: 1, or early in an advance the periods that a slow frame covered, corrected so that the
// entry pulled still differs in blankness from the one beside which it lands.
int FixSplineStuff(Reel& self, SpinRecord& record, Column& above, int limit) {
    Game& game = self.game;
    const int run = LastRun(record, above);
    if (record.state != "Advance" || limit - record.advances <= run) return 1;
    const double time = MotionSegments(game, record.state)[record.splineIndex].time;
    int step = time > 0 ? std::max(1, static_cast<int>(std::floor(record.splineTime / time))) : 1;
    if (record.advances + step > limit - run) step = limit - record.advances - run;
    int& sign = game.Ext<StepperGame>().correctionSign;
    const int pulled = record.advanceReelStrip[StripEntry(record, record.advances + step)];
    if (SameBlankness(game, pulled, EnteringNeighbour(game, record)) && ((sign == -1 && step > 1) || sign == 1)) {
        step += sign;
        sign = -sign;
    }
    return step;
}

void Raise(Game& game, std::string_view event, const SpinRecord& record) {
    game.Event->Trigger(event, record.reelIndex);
}

// The landing callbacks run before the last shift of the reel.
void EndAdvance(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below, int step) {
    Game& game = self.game;
    record.advances += step;
    if (record.advances > record.currentAdvanceCount - 1 && !record.dontStop) {
        const bool firm = game.LYT.IsSet("SPINNER.FIRM_STOP") && record.reelIndex == game.SpinnerState.size();
        record.state = firm ? "Done" : "BounceDown";
        Raise(game, "ReelSpinnerBounceDown", record);
        record.OnReelLand();
        record.OnSpinDone();
    }
    self.ShiftSymbolMatrix(record, visible, above, below);
}

void EndState(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below, int step) {
    static constexpr std::pair<std::string_view, std::pair<std::string_view, std::string_view>> next[] = {
        {"BuckUp", {"BuckDown", "ReelSpinnerBuckDown"}},
        {"BuckDown", {"Advance", "ReelSpinnerAdvance"}},
        {"BounceDown", {"BounceUp", "ReelSpinnerBounceUp"}},
        {"BounceUp", {"Done", "ReelSpinnerDone"}},
    };
    if (record.state == "Advance") return EndAdvance(self, record, visible, above, below, step);
    for (const auto& [from, to] : next)
        if (record.state == from) {
            record.state = to.first;
            Raise(self.game, to.second, record);
            return;
        }
}

bool Spin(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below, AnticipationHandler*) {
    if (record.isDisabled) return true;
    Game& game = self.game;
    record.StepCurve(game.Utility().timer);

    const List<SplineSegment>& segments = MotionSegments(game, record.state);
    const double duration = segments[record.splineIndex].time;
    if (record.splineTime <= duration) return false;
    const int step = game.Reel->Ext<StepperReel>().FixSplineStuff(record, above, record.currentAdvanceCount - 1);
    record.splineTime = duration > 0 ? std::fmod(record.splineTime, duration) : 0;
    if (++record.splineIndex > segments.size()) {
        record.splineIndex = 1;
        EndState(self, record, visible, above, below, step);
    }
    return false;
}

PulledSymbol PullNewSymbol(Reel& self, SpinRecord& record) {
    const int symbol = record.advanceReelStrip[StripEntry(record, record.advances)];
    return record.replacementData ? self.ReplacementCheck(record, symbol) : symbol;
}

// The entering row and the row inside it: Above 1 and 2 going "Down", the last two below going "Up".
struct EnteringRows {
    int* entering = nullptr;
    int inner = 0;
};

EnteringRows EnteringOf(const SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.direction == "Up") {
        if (below.empty()) return {};
        return {&below.back(), below.size() > 1 ? below[below.size() - 1] : visible.back()};
    }
    if (above.empty()) return {};
    return {&above.front(), above.size() > 1 ? above[2] : visible.front()};
}

// A slammed reel lands after its last five advances, or six where the entry it would start from matches its neighbour.
void Slam(ReelSlam& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.slammed) return;
    Game& game = self.game;
    Reel& reel = *game.Reel;
    record.splineTime = std::max(record.splineTime, 0.0);
    const int run = LastRun(record, above);
    const EnteringRows rows = EnteringOf(record, visible, above, below);
    if (record.state != "Done" && (record.advances < record.currentAdvanceCount - run || record.advances > record.currentAdvanceCount)) {
        const int length = record.advanceReelStrip.size();
        record.currentAdvanceCount = length;
        record.advances = length - run;
        if (rows.entering && SameBlankness(game, record.advanceReelStrip[StripEntry(record, record.advances)], rows.inner))
            --record.advances;
    }
    if (rows.entering) *rows.entering = reel.PullNewSymbol(record);
    if (!game.Utility().tumbling) self.Reset();
    record.dontStop = false;
    record.speed = game.LYT.Number("SPINNER.SPEED");
    record.slammed = true;
}

void Load(Game& game) {
    if (game.host.evaluator) game.Ext<StepperGame>().blank = game.host.evaluator->GetSymbolAtAttributeIndex("Main", "Blank", 0);
    Reel& reel = *game.Reel;
    reel.Spin = Spin;
    reel.PullNewSymbol = PullNewSymbol;
    reel.Slam->exec = Slam;
    reel.Ext<StepperReel>().FixSplineStuff = FixSplineStuff;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
