// The wheel's spinner: one tall reel, beside the stage's own spinner, that spins to the fortune act's stop and lands it on
// the capture segment, whichever way the layout turns it.
#include "common/Library/AdvanceCount.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

FortuneReelSpinner& Spinner(Game& game) {
    return FortuneReelSpinnerOf(game);
}

double GetSpeed(FortuneStart& self) {
    return self.game.LYT.Number("FEATURE.FORTUNE_SPIN_SPEED");
}

void OnReelLand(SpinRecord& self) {
    Game& game = self.game;
    const bool pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP");
    game.Stage->PlaySound(Spinner(game).GetReelStopSound(1), pan ? "pan=-1" : "pan=0");
}

void OnSpinDone(SpinRecord&) {}

// A fresh record from the layout.
void InitSpinnerState(SpinnerInit& self) {
    Game& game = self.game;
    FortuneReelSpinner& spinner = Spinner(game);
    const double speed = spinner.start().GetSpeed();
    const bool startBounce = game.LYT.IsSet("SPINNER.START_BOUNCE");
    // The strip holds one advance fewer than the count, and the wheel's window is taller than the stage's reels: the shortest
    // spin would land the capture segment on a symbol of the last rest.
    const int count =
        WholeWindowCount(game.SpinnerConfig->CalculateAdvanceCount(game.LYT.Number("SPINNER.DURATION"), 0, speed, startBounce),
                         game.Ext<FortuneSpin>().visibleSymbols.size());
    spinner.FortuneSpinnerState.clear();
    SpinRecord& record = *spinner.FortuneSpinnerState.push_back(game.Make<SpinRecord>());
    record.reelIndex = 1;
    record.direction = ReelDirection(game, 1);
    record.stopDelay = 0;
    record.currentAdvanceCount = count;
    record.splineTime = 0;
    record.speed = speed;
    record.state = startBounce ? "BuckUp" : "Advance";
    record.OnSpinDone = OnSpinDone;
    record.OnReelLand = OnReelLand;
}

void Nothing(SpinnerInit&) {}

void InitialiseRecord(SpinnerStartStep& self) {
    self.Init->SpinnerState();
}

// The wheel's entry of the act's stops is the last that is not -1; an act with none leaves the wheel as it stands.
std::optional<int> ActiveIndex(const List<int>& stops) {
    for (int index = stops.size(); index >= 1; --index)
        if (stops[index] != -1) return index;
    return std::nullopt;
}

void SpinnerStart(FortuneStart& self) {
    Game& game = self.game;
    FortuneReelSpinner& spinner = Spinner(game);
    self.Init->SpinnerState();
    const double now = game.Now();
    SpinRecord& record = *spinner.FortuneSpinnerState[1];
    const std::optional<int> active = ActiveIndex(spinner.targetStops);
    const FortuneAct* const fortune = game.CurrentAct().FindExt<FortuneAct>();
    const auto strip = fortune && active ? fortune->FortuneSpinReel.find(*active) : std::map<int, List<int>>::const_iterator();
    if (!active || !fortune || strip == fortune->FortuneSpinReel.end() || strip->second.empty()) {
        game.Print("The fortune act has no stop on the wheel: the wheel stays as it is.");
        record.state = "Done";
        return;
    }
    const List<int>& symbols = strip->second;
    const int t = spinner.targetStops[*active], n = symbols.size(), count = record.currentAdvanceCount;
    record.segCount = 4;
    record.targetStop = t - 1;
    record.smartReel = false;
    record.advanceReelStrip.clear();
    for (int s = 1; s <= count; ++s) {
        // Both directions land the act's stop on segment 4; spinning up pulls from the other end.
        const int p = record.direction == "Up" ? (t - 1) - count + s + 3 : (t - 1) + (count - s) - 3;
        record.advanceReelStrip.push_back(symbols[Modulo(p, n) + 1]);
    }
    record.replacementData.reset();
    if (spinner.replacementData && !spinner.replacementData->reels.empty()) record.replacementData = spinner.replacementData->reels[1];
    record.state = "BuckUp";
    game.Event->Trigger("ReelSpinnerBuckUp", 1);
    record.advances = 1;
    record.splineIndex = 1;
    record.lastUpdateTime = now;
    record.slammed = false;
    record.dontStop = false;
    record.splineTime = 0;
    record.speed = self.GetSpeed();
    game.Reel->DidBigSlam = false;
    game.Reel->ShouldBigSlam = false;
    game.Event->Trigger("ReelSpinnerStart");
}

void Start(SpinnerStartStep& self) {
    Game& game = self.game;
    FortuneReelSpinner& spinner = Spinner(game);
    const Act& act = game.CurrentAct();
    spinner.targetStops = act.stops;
    spinner.replacementData = act.replacement;
    spinner.start().SpinnerStart();
}

void Seek(SpinnerSeek& self, const List<int>& stops, const ReplacementMaps* replacement) {
    FortuneReelSpinner& spinner = Spinner(self.game);
    spinner.targetStops = stops;
    spinner.replacementData.reset();
    if (replacement) spinner.replacementData = Act::Replacement{.reels = *replacement};
    spinner.start().SpinnerStart();
}

bool Update(SpinnerUpdate& self) {
    Game& game = self.game;
    FortuneReelSpinner& spinner = Spinner(game);
    FortuneSpin& fortune = game.Ext<FortuneSpin>();
    game.Utility().timer = game.Now();
    bool done = true;
    for (const Ref<SpinRecord>& record : spinner.FortuneSpinnerState) {
        if (record->state != "Done") {
            done = false;
            game.Reel->Spin(*record, fortune.visibleSymbols, fortune.aboveSymbol, fortune.belowSymbol, game.AnticipationHandler.get());
        }
        game.Reel->Ext<FortuneReel>().DrawFortuneSpin(*record, fortune.visibleSymbols, fortune.aboveSymbol, fortune.belowSymbol);
    }
    if (done && spinner.RefreshLayout) {
        spinner.RefreshLayout = false;
        spinner.start().OnFirstCall();
    }
    return done;
}

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    FortuneSpin& fortune = game.Ext<FortuneSpin>();
    for (const Ref<SpinRecord>& record : Spinner(game).FortuneSpinnerState)
        (*game.Reel->Slam)(*record, fortune.visibleSymbols, fortune.aboveSymbol, fortune.belowSymbol);
}

// A refresh while the wheel turns waits for it to land.
void Refresh(Game& game, const EventArgs&) {
    FortuneReelSpinner& spinner = Spinner(game);
    for (const Ref<SpinRecord>& record : spinner.FortuneSpinnerState)
        if (record->state != "Done") {
            spinner.RefreshLayout = true;
            return;
        }
    spinner.start().OnFirstCall();
}

std::string GetReelStopSound(FortuneReelSpinner&, int reel) {
    return Cat("ReelStop", reel);
}

void Load(Game& game) {
    FortuneReelSpinner& spinner = Spinner(game);
    spinner.GetReelStopSound = GetReelStopSound;
    // The standard spinner fills the shared anticipation record again at each of its starts; the wheel has none.
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    const Ref<FortuneStart> start = game.Make<FortuneStart>();
    start->exec = Start;
    start->OnFirstCall = InitialiseRecord;
    start->SpinnerStart = SpinnerStart;
    start->GetSpeed = GetSpeed;
    start->Refresh = Refresh;
    start->Init = game.Make<SpinnerInit>();
    start->Init->SpinnerState = InitSpinnerState;
    start->Init->AnticipationHandler = Nothing;
    spinner.Start = start;
    const Ref<SpinnerSeek> seek = game.Make<SpinnerSeek>();
    seek->exec = Seek;
    seek->OnFirstCall = [](SpinnerSeek& self, const List<int>&, const ReplacementMaps*) { Spinner(self.game).start().OnFirstCall(); };
    spinner.Seek = seek;
    const Ref<SpinnerUpdate> update = game.Make<SpinnerUpdate>();
    update->exec = Update;
    spinner.Update = update;
    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    slam->exec = Slam;
    spinner.Slam = slam;
    // Kept to unregister by value: later layers put their own in its place with ReplaceFortuneRefresh.
    start->registeredRefresh = start->Refresh;
    game.Event->Register("RefreshLayout", start->registeredRefresh);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/FortuneReelSpinner", Load};

}  // namespace

FortuneReelSpinner& FortuneReelSpinnerOf(Game& game) {
    Ref<FortuneReelSpinner>& spinner = game.Ext<FortuneSpinnerSlot>().spinner;
    if (!spinner) spinner = game.Make<FortuneReelSpinner>();
    return *spinner;
}

Callback ReplaceFortuneRefresh(Game& game, Callback refresh) {
    FortuneStart& start = FortuneReelSpinnerOf(game).start();
    const Callback replaced = start.Refresh.Get();
    game.Event->Unregister("RefreshLayout", start.registeredRefresh);
    start.Refresh = refresh;
    start.registeredRefresh = start.Refresh;
    game.Event->Register("RefreshLayout", start.registeredRefresh);
    return replaced;
}

}  // namespace rw
