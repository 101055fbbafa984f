// The older standard spinner on the current one: every start keeps the records and their advance count from the last
// initialisation, the reels start at the layout's own speed, a landing plays its sounds and passes the anticipation on reel
// by reel, the underscore is ducked only while the spin lasts, and a layout refresh during a spin waits for the next start.
#include "archive/Library/Reel.h"
#include "common/Library/AdvanceCount.h"
#include "common/Library/AdvanceStrip.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/SmartFirstReels.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

using namespace std::literals;

// What the older spinner keeps beside the current one's members: `spinner.Ext<OlderSpinner>()`.
struct OlderSpinner : Extension<StandardSpinner> {
    // The advances of every reel before its stop delay, from the last initialisation.
    int baseAdvanceCount = 0;
};

StandardSpinner& Standard(Game& game) {
    return *game.StandardSpinner;
}

void SetUnderscoreVolume(Game& game, double volume) {
    StageUtility& utility = game.Utility();
    if (utility.UnderscoreVoice) game.Stage->SetVoiceVolume(utility.UnderscoreVoice, volume);
}

double GetSpeed(StandardStart& self) {
    return LayoutSpeed(self.game);
}

// The records are made afresh; the count they share is kept for the starts that follow. A reel starts with the row above
// its window that its last rest kept, and pulls one entry fewer than its count, so the count pulls the whole window.
void InitSpinnerState(Previous<&SpinnerInit::SpinnerState> previous, SpinnerInit& self) {
    previous(self);
    Game& game = self.game;
    const Ref<SpinRecord> first = game.SpinnerState.ValueOr(1);
    Standard(game).Ext<OlderSpinner>().baseAdvanceCount = first ? WholeWindowCount(game, first->currentAdvanceCount - first->stopDelay) : 0;
}

// An anticipated reel at no speed would never land: a layout that asks for one is refused, naming the key.
void InitAnticipationHandler(Previous<&SpinnerInit::AnticipationHandler> previous, SpinnerInit& self) {
    const std::optional<double> speed = self.game.LYT.FindNumber("SPINNER.ANTICIPATION.SYMBOL.SPEED");
    if (speed && !(*speed > 0)) Fail("anticipated reels cannot move at SPINNER.ANTICIPATION.SYMBOL.SPEED ({})", NumberText(*speed));
    previous(self);
}

void SpinnerStart(StandardStart& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    // A layout that came while the reels spun is taken now that they rest.
    if (std::exchange(spinner.RefreshLayout, false)) self.OnFirstCall();
    const int base = spinner.Ext<OlderSpinner>().baseAdvanceCount;
    const double now = game.Now();
    const Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    VisibleSymbolGrid& symbols = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= cells.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        // The reel spins with the one row above the window that its last rest kept last.
        if (List<int>* const above = symbols.Above.Find(reel); above && above->size() > 1) *above = List<int>{above->back()};
        record.currentAdvanceCount = base + record.stopDelay;
        record.segCount = cells[reel].size();
        record.targetStop = spinner.targetStops[reel];
        record.smartReel = false;
        BuildAdvanceStrip(self, record);
        record.replacementData =
            spinner.replacementData && spinner.replacementData->Has(reel) ? std::optional((*spinner.replacementData)[reel]) : std::nullopt;
        record.advances = record.splineIndex = 1;
        record.lastUpdateTime = now;
        record.slammed = record.dontStop = false;
    }
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.state = "BuckUp";
        game.Event->Trigger("ReelSpinnerBuckUp", reel);
        record.advances = record.splineIndex = 1;
        record.splineTime = ReelStartDelay(game, reel);
        record.speed = self.GetSpeed();
    }
    game.Event->Trigger("ReelSpinnerStart");
}

// The landing's sounds: the reel's stop, panned from left to right where the layout says so, and its smart sound.
void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    const int reel = self.reelIndex, reels = game.SpinnerState.size();
    game.Stage->PlaySound(spinner.GetReelStopSound(reel, {}), Cat("pan=", NumberText(OlderStopPan(game, reel, reels))));
    if (game.AnticipationHandler->smartSound.ValueOr(reel, false)) {
        self.smartReel = true;
        game.Stage->PlaySound(spinner.GetSmartSound(reel, {}));
    }
}

// The reel after the landed one makes the anticipation's advances at its speed and still lands on its stop. A reel whose
// own count is not longer gets a strip of that many advances and one more, built towards its stop: its counter goes round
// within its strip, so a landing count beyond the strip would never come. Every reel after it spins on until released.
void AnticipateNextReel(Game& game, const SpinRecord& landed) {
    const int advance = game.AnticipationHandler->advance;
    AnnounceAnticipationSound(game, landed, "Anticipation");
    SpinRecord& next = *game.SpinnerState[landed.reelIndex + 1];
    const bool lengthened = next.currentAdvanceCount <= advance;
    SlowNextReelHoldingLater(game, landed.reelIndex);
    if (lengthened) {
        next.currentAdvanceCount = advance + 1;
        BuildAdvanceStrip(Standard(game).start(), next);
    }
}

// The landed reel passes the anticipation on, or, landing at the anticipation's speed, releases the reels held. The speed
// alone tells the anticipated reel: where the layout spins every reel at that speed, every other landing cancels too.
void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    if (anticipation.antiTrigger.ValueOr(reel, false) && !self.slammed && reel < game.SpinnerState.size())
        AnticipateNextReel(game, self);
    else if (self.speed == anticipation.speed)
        CancelHeldReels(game, self);
}

// A reel spins with one row above its window, but a game with super symbols rests with as many rows above as the window has,
// so that a super symbol whose indicator stands further up than that row still shows the rows it has in the window.
void KeepRowsAbove(SpinRecord& self) {
    Game& game = self.game;
    if (!Supers(game).On()) return;
    StandardStart& start = Standard(game).start();
    List<int>& above = game.Utility().VisibleSymbols.Above.Grow(self.reelIndex);
    above.clear();
    const int stops = start.GetStopCount(self.reelIndex);
    for (int row = self.segCount; row >= 1; --row) {
        const int symbol = start.GetSymbolFromReel(self.reelIndex, Modulo(self.targetStop - row, stops) + 1);
        above.push_back(self.replacementData ? game.Reel->ReplacementCheck(self, symbol) : symbol);
    }
}

// The older landing is one step, so that a layer that gives the records a landing of its own replaces all of it.
void Land(SpinRecord& self) {
    ReelLand(self);
    KeepRowsAbove(self);
    SpinDone(self);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, Land);
}

bool Update(StandardUpdate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.timer = game.Now();
    bool done = true;
    VisibleSymbolGrid& symbols = utility.VisibleSymbols;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        List<int>& visible = symbols[reel];
        List<int>& above = symbols.Above.Grow(reel);
        List<int>& below = symbols.Below.Grow(reel);
        if (record.state != "Done"sv) {
            done = false;
            game.Reel->Spin(record, visible, above, below, game.AnticipationHandler.get());
        }
        game.Reel->Draw(record, visible, above, below);
        if (record.smartReel && (*game.Reel->DrawSmartAnimation)(record, visible, false)) done = false;
    }
    if (utility.UnderscoreVoice) game.Stage->SetVoiceVolume(utility.UnderscoreVoice, SpinDuckingVolume(game, done));
    return done;
}

// The smart movies of a reel's bonus symbols for the games that draw them themselves: each cell's intro, named by the reel,
// then the loop where the layout names one, rewound whenever it has played.
void DrawSmartAnimation(StandardUpdate& self, int reel) {
    Game& game = self.game;
    const Tree& movie = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (!movie.IsTable()) return;
    GameStage& stage = *game.Stage;
    const std::string intro = Cat(movie.Text("INTRO", ""), reel);
    const std::optional<std::string_view> loop = movie.FindText("LOOP");
    const List<int>& visible = game.Utility().VisibleSymbols[reel];
    for (int segment = 1; segment <= visible.size(); ++segment) {
        if (stage.GetBasicSymbolType(visible[segment]) != stage.GetBonusSymbol() || game.Symbol->Animate(reel, segment, intro)) continue;
        if (loop && !game.Symbol->Animate(reel, segment, *loop)) stage.RewindMovie(*loop);
    }
}

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    VisibleSymbolGrid& symbols = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel))
            (*game.Reel->Slam)(*record, symbols[reel], symbols.Above.Grow(reel), symbols.Below.Grow(reel));
    game.Stage->StopSound("Anticipation");
    SetUnderscoreVolume(game, 1);
}

// Tumbling and independent stages have spinners of their own. The records are rebuilt at once while every reel rests, else
// at the next start: rebuilt records have no strip, and the spin state still updates them.
void Refresh(Game& game, const EventArgs&) {
    const StageUtility& utility = game.Utility();
    if (utility.tumbling || utility.independent || game.SpinnerState.empty()) return;
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        if (record->state != "Done"sv) {
            Standard(game).RefreshLayout = true;
            return;
        }
    Standard(game).start().OnFirstCall();
}

void Load(Game& game) {
    // Empty records from the start, for whatever asks before the first spin.
    game.SpinnerState.clear();
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    StandardSpinner& spinner = Standard(game);
    StandardStart& start = spinner.start();
    start.GetSpeed = GetSpeed;
    start.SpinnerStart = SpinnerStart;
    SpinnerInit& init = *start.Init;
    init.SpinnerState.Wrap(InitSpinnerState);
    init.AnticipationHandler.Wrap(InitAnticipationHandler);
    init.OnSpinDone = InstallSpinDone;
    init.OnReelLand = nullptr;
    spinner.update().exec = Update;
    spinner.update().DrawSmartAnimation = DrawSmartAnimation;
    spinner.Slam->exec = Slam;
    game.Event->Unregister("RefreshLayout", start.Refresh);
    start.Refresh = Refresh;
    game.Event->Register("RefreshLayout", start.Refresh);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
