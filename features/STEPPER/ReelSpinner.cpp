// The stepper's parts of the standard spinner: per-reel stop offsets drawn at random, advance strips of an even count that
// keep symbols and blanks alternating, anticipation of the next reel only, its smart-sound names, and the slam.
#include "common/Library/AdvanceCount.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

StandardSpinner& Standard(Game& game) {
    return *game.StandardSpinner;
}

StepperSpinner& Stepper(Game& game) {
    return game.StandardSpinner->Ext<StepperSpinner>();
}

int ReelCount(Game& game) {
    return game.SpinnerState.size();
}

// Init of Start: the records, with each reel's stop delay grown by a draw from its variance.
void InitSpinnerState(SpinnerInit& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    const double speed = spinner.start().GetSpeed();
    const bool bounce = game.LYT.IsSet("SPINNER.START_BOUNCE");
    const double duration = spinner.GetSpinDuration();
    const int reels = ActiveSettings(game).reel.size();
    // The first pull may be skipped to keep blanks alternating, so the strips can hold one advance fewer than the count.
    const int base =
        WholeWindowCount(game, game.SpinnerConfig->CalculateAdvanceCount(duration, -ReelStartDelay(game, reels), speed, bounce));
    const int uniform = game.LYT.Int("SPINNER.UNIFORM_STOP_OFFSET", 0);

    game.SpinnerState.clear();
    for (int reel = 1; reel <= reels; ++reel) {
        SpinRecord& record = *game.SpinnerState.push_back(game.Make<SpinRecord>());
        const std::string variance = Cat("SPINNER.STOP_OFFSET_VARIANCE.REEL", reel);
        const int draw = game.Random(game.LYT.Int(Cat(variance, ".MIN"), 0), game.LYT.Int(Cat(variance, ".MAX"), 0));
        const int delay = game.LYT.Int(Cat("SPINNER.STOP_DELAY_COUNT.REEL", reel), 0);
        record.stopDelay = reel == 1 ? delay + draw : game.SpinnerState[reel - 1]->stopDelay + uniform + draw;
        record.currentAdvanceCount = base + delay;
        record.splineTime = ReelStartDelay(game, reel);
        record.speed = speed;
        record.state = bounce ? "BuckUp" : "Advance";
        record.reelIndex = reel;
        record.segCount = game.Stage->GetSegmentCount(reel);
        record.direction = ReelDirection(game, reel);
    }
    self.OnSpinDone(reels);
    self.OnReelLand(reels);
}

// Entry `entry` of a strip of `count` + 1 entries that ends, pulled last, with the row next to the window on the entering
// side: two above the act's stop going "Down", one below its window going "Up".
int StripSymbol(StandardStart& start, const SpinRecord& record, int count, int entry) {
    const int T = record.targetStop;
    const int position = record.direction == "Up" ? T - count + entry + 2 : T + count - entry - 1;
    return start.GetSymbolFromReel(record.reelIndex, Modulo(position, start.GetStopCount(record.reelIndex)) + 1);
}

}  // namespace

void StartStepperReels(StandardStart& self, StepperStartStep recordsMade, StepperStartStep buckedUp) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    spinner.AnticipationNumber = 0;
    spinner.RefreshLayout = false;
    Stepper(game).AnticipatingReel.reset();
    self.Init->SpinnerState();
    if (recordsMade) recordsMade(self);
    const double now = game.Now();

    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.currentAdvanceCount = game.SpinnerState[1]->currentAdvanceCount + record.stopDelay;
        if (record.currentAdvanceCount % 2 != 0) ++record.currentAdvanceCount;
        record.segCount = game.Stage->GetSegmentCount(reel);
        const int* const stop = spinner.targetStops.Find(reel);
        if (!stop) Fail("the act's stops have no stop for reel {}", reel);
        record.targetStop = *stop;
        record.smartReel = false;
        record.advanceReelStrip.clear();
        for (int entry = 1; entry <= record.currentAdvanceCount + 1; ++entry)
            record.advanceReelStrip.push_back(StripSymbol(self, record, record.currentAdvanceCount, entry));
        // The first pull lands beside the window's entering row, and must differ from it in blankness.
        record.advances = SameBlankness(game, EnteringNeighbour(game, record), record.advanceReelStrip[1]) ? 1 : 0;
        record.Ext<StepperRecord>().start_advances = record.advances;
        record.replacementData =
            spinner.replacementData && spinner.replacementData->Has(reel) ? std::optional((*spinner.replacementData)[reel]) : std::nullopt;
        record.splineIndex = 1;
        record.lastUpdateTime = now;
        record.slammed = record.dontStop = record.anticipating = false;
    }
    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.state = "BuckUp";
        game.Event->Trigger("ReelSpinnerBuckUp", reel);
        record.splineIndex = 1;
        record.splineTime = ReelStartDelay(game, reel);
        record.speed = self.GetSpeed();
        record.currentAdvanceCount = record.advanceReelStrip.size();
    }
    if (buckedUp) buckedUp(self);
    game.Reel->DidBigSlam = game.Reel->ShouldBigSlam = false;
    game.Event->Trigger("ReelSpinnerStart");
}

namespace {

void SpinnerStart(StandardStart& self) {
    StartStepperReels(self);
}

// The next reel spins on at the anticipation speed for exactly the anticipation's advances; the later ones wait for it.
void Anticipate(Game& game, SpinRecord& landed) {
    StandardSpinner& spinner = Standard(game);
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = landed.reelIndex;
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    if (landed.smartReel) ++spinner.AnticipationNumber;
    const std::string& sound = Stepper(game).AnticipationSound;
    const std::string numbered = Cat(sound, spinner.AnticipationNumber);
    game.Stage->PlaySound(game.Stage->GetSoundDuration(numbered) != 0 ? numbered : sound);

    const Ref<SpinRecord> next = game.SpinnerState.ValueOr(reel + 1);
    if (!next) return;
    next->speed = anticipation.speed;
    next->anticipating = true;
    if (next->currentAdvanceCount > anticipation.advance) {
        next->advances = next->currentAdvanceCount - anticipation.advance;
    } else {
        const int strip = next->advanceReelStrip.size();
        next->advances = strip - Modulo(anticipation.advance, strip);
        next->currentAdvanceCount = anticipation.advance + next->advances;
    }
    next->dontStop = false;
    for (int later = reel + 2; later <= ReelCount(game); ++later) game.SpinnerState[later]->dontStop = true;
}

void Cancelled(Game& game, int reel) {
    game.Event->Trigger("AnticipationCancelled", reel);
    game.Print("*****Aniticipation Cancelled ******* ");
}

// The stepper's landing reaction: every landing either passes anticipation on to the next reel or cancels it.
void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    if (anticipation.antiTrigger.ValueOr(self.reelIndex) && !self.slammed) return Anticipate(game, self);
    // The event comes before the line, and the anticipating reel's landing also lets the later reels stop again.
    Cancelled(game, self.reelIndex);
    if (self.speed == anticipation.speed && self.anticipating) ReleaseByStartOffsets(game, self);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

std::string GetSmartSound(StandardSpinner& self, int reel) {
    Game& game = self.game;
    int smart = 0;
    for (const Ref<SpinRecord>& record : game.SpinnerState) smart += record->smartReel;
    const StepperAnticipation& marks = game.AnticipationHandler->Ext<StepperAnticipation>();
    std::string name = Cat("Smart", smart);
    if (smart == ReelCount(game) && marks.wildSmart.contains(smart)) return name + "_WD1";
    if (marks.bonusSmart.ValueOr(reel)) return name + "_FG";
    return name;
}

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    game.Stage->StopSound(Stepper(game).AnticipationSound);
    self.Ext<StepperSlam>().common_Slam();
}

void SetAnticipationSound(Game& game, const EventArgs& event) {
    Stepper(game).AnticipationSound = std::string(event.p1.Text());
}

void NoteAnticipatingReel(Game& game, const EventArgs& event) {
    Stepper(game).AnticipatingReel = event.p1.Int();
}

// The 0-based strip position of a reel's top row where its column, as far as it is filled, stands on the strip.
std::optional<int> ColumnOnStrip(GameStage& stage, int reel, const List<int>& above, const List<int>& rows, const List<int>& below) {
    const int stops = stage.GetStopCount(reel);
    for (int top = 0; top < stops; ++top) {
        const auto matches = [&](const List<int>& list, int first) {
            for (int entry = 1; entry <= list.size(); ++entry)
                if (list[entry] != stage.GetSymbolFromReel(reel, Modulo(first + entry - 1, stops) + 1)) return false;
            return true;
        };
        if (matches(above, top - above.size()) && matches(rows, top) && matches(below, top + rows.size())) return top;
    }
    return std::nullopt;
}

// A kept window moves as the model's only with two rows above each reel. One that the host filled has a single row there,
// and a spin would land a row short of the act's stop ever after: it takes the strip's rows around it, or, where it stands
// nowhere on the strip, is built afresh.
bool CompleteKeptWindow(GameStage& stage, VisibleSymbolGrid& window) {
    for (int reel = 1; reel <= window.size(); ++reel) {
        if (window.Above.ValueOr(reel, {}).size() >= 2) continue;
        const std::optional<int> top =
            ColumnOnStrip(stage, reel, window.Above.ValueOr(reel, {}), window[reel], window.Below.ValueOr(reel, {}));
        if (!top) return false;
        const int stops = stage.GetStopCount(reel);
        const auto at = [&](int position) { return stage.GetSymbolFromReel(reel, Modulo(position, stops) + 1); };
        window.Above.Grow(reel) = {at(*top - 2), at(*top - 1)};
        if (window.Below.ValueOr(reel, {}).empty()) window.Below.Grow(reel) = {at(*top + window[reel].size())};
    }
    return true;
}

// The windows at a stage's start: two strip positions above each reel, three in it, one below, reel 2 one lower so that it
// shows the other pattern of symbols and blanks. A stage returned to keeps what it showed: a full row of bonus symbols, or
// the last spin that it landed.
void VisibleSymbols(SpinnerInit& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    VisibleSymbolGrid& window = game.Utility().VisibleSymbols;
    if (window.empty()) return;
    const int bonus = stage.GetBonusSymbol();
    const List<int>& first = window[1];
    const auto row = std::find(first.begin(), first.end(), bonus);
    bool keep = row != first.end();
    for (int reel = 1; keep && reel <= window.size(); ++reel) keep = window[reel].ValueOr(row - first.begin() + 1, -1) == bonus;
    const auto results = game.GameResults.find(game.StageName());
    if (results != game.GameResults.end() && !results->second.acts.empty()) keep = true;
    if (!keep || !CompleteKeptWindow(stage, window)) {
        for (int reel = 1; reel <= window.size(); ++reel) {
            const int offset = reel == 2 ? 1 : 0;
            const auto at = [&](int position) { return stage.GetSymbolFromReel(reel, position + offset); };
            window.Above.Grow(reel) = {at(1), at(2)};
            List<int>& rows = window[reel];
            for (int segment = 1; segment <= rows.size(); ++segment) rows[segment] = at(2 + segment);
            window.Below.Grow(reel) = {at(rows.size() + 3)};
        }
    }
    game.VisibleSymbolAttr->UpdateAll();
}

void Load(Game& game) {
    StandardSpinner& spinner = Standard(game);
    StandardStart& start = spinner.start();
    start.SpinnerStart = SpinnerStart;
    start.Init->SpinnerState = InitSpinnerState;
    start.Init->OnSpinDone = InstallSpinDone;
    start.Init->VisibleSymbols = VisibleSymbols;
    spinner.GetSmartSound = GetSmartSound;
    // The reel model lands on whole windows: nothing to settle.
    spinner.SettleTrailingRows = nullptr;
    spinner.Slam->Ext<StepperSlam>().common_Slam = spinner.Slam->exec.Get();
    spinner.Slam->exec = Slam;
    game.Event->Register("SetAnticipationSound", SetAnticipationSound);
    game.Event->Register("AnticipationTriggered", NoteAnticipatingReel);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
