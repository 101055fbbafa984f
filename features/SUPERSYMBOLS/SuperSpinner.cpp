// The super spinner: the reels that SUPERSYMBOLREEL groups spin as one big reel, each on its own strip lengthened so that
// super symbols come in whole; a slam stops every big reel together, and super symbols anticipate as bonus symbols do.
#include "common/Library/AdvanceCount.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/UnderscoreMusic.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "host/Host.h"

namespace rw {
namespace {

SuperStart& StartOf(Game& game) {
    return SuperSpinnerOf(game).start();
}

List<Ref<SpinRecord>>& State(Game& game) {
    return SuperSpinnerOf(game).SuperState;
}

BigReel& Big(SpinRecord& record) {
    return record.Ext<BigReel>();
}

int RowsOf(Game& game, int reel) {
    return game.Stage->GetSegmentCount(reel);
}

// The stage keeps as many rows above and below each reel as the window has, which super symbols need; a host that gave
// fewer has them filled from the strip.
void GrowEdges(Game& game) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= grid.size(); ++reel) {
        const int rows = grid[reel].size();
        List<int>& above = grid.Above.Grow(reel);
        List<int>& below = grid.Below.Grow(reel);
        if (above.size() < rows) {
            // The missing rows go in front, taken from the strip's first positions, so the rows
            // that the host gave stay next to the window. With three rows needed and one given,
            // strip positions 1 and 2 come before it. The new list is built apart because the
            // loop's limit depends on the old size.
            List<int> grown;
            for (int position = 1; position <= rows - above.size(); ++position) grown.push_back(stage.GetSymbolFromReel(reel, position));
            for (const int value : above) grown.push_back(value);
            above = grown;
        }
        while (below.size() < rows) below.push_back(stage.GetSymbolFromReel(reel, 1));
    }
}

// A reel's strip as this act shows it, its act's super symbols found once for all its positions.
class ShownStrip {
public:
    // Keeps a pointer into the replacement map, so the map must outlive this object. A null map,
    // or one without this reel, leaves the plain strip.
    ShownStrip(Game& game, const std::map<int, std::map<int, int>>* replacements, int reel) : start_(StartOf(game)), reel_(reel) {
        if (!replacements) return;
        if (const auto column = replacements->find(reel); column != replacements->end()) replaced_ = &column->second;
    }

    // The value at a strip position: the act's super symbol there, else the strip's.
    int At(int position) const {
        const int value = start_.GetSymbolFromReel(reel_, position);
        return Replaced(position).value_or(value);
    }

    // The act's value at a strip position, where the act gives one.
    std::optional<int> Replaced(int position) const {
        if (replaced_)
            if (const auto shown = replaced_->find(position); shown != replaced_->end()) return shown->second;
        return std::nullopt;
    }

private:
    SuperStart& start_;
    int reel_;
    const std::map<int, int>* replaced_ = nullptr;
};

// For a single lookup; a loop over one reel should keep a ShownStrip, which searches for the
// reel's column once.
int ShownAt(Game& game, const std::map<int, std::map<int, int>>* replacements, int reel, int position) {
    return ShownStrip(game, replacements, reel).At(position);
}

// Null while super symbols are off, which the readers take as a strip without replacements.
const std::map<int, std::map<int, int>>* Replacements(Game& game) {
    return Supers(game).On() ? &BigReelReplacementOf(game, game.CurrentAct()) : nullptr;
}

// Init of Start.

void InitAnticipationHandler(SpinnerInit& self) {
    Game& game = self.game;
    // AnticipationHandlerStart appends one flag per big reel to this record's lists, so it calls
    // this first to begin with a new record.
    const AnticipationHandler& record = MakeAnticipationHandler(game, StartOf(game).GetSpeed());
    game.Print("Total Number of anticipation advances: {}", record.advance);
}

void ReelLand(SpinRecord& self);
void SpinDone(SpinRecord& self);

// Gives the records their common advance count plus their own stop delay. It runs from Initialise
// and again at the start of each spin, before ExtraAdvances, which works from these counts.
void InitSpinnerState(SpinnerInit& self) {
    Game& game = self.game;
    SuperStart& start = StartOf(game);
    List<Ref<SpinRecord>>& records = State(game);
    const double speed = start.GetSpeed();
    const bool bounce = game.LYT.IsSet("SPINNER.START_BOUNCE");
    // The start delay of the last big reel goes into the duration as a negative offset, and the
    // result is in whole windows. One base serves all records, so they differ by their stop delay
    // alone.
    const int base = WholeWindowCount(game, game.SpinnerConfig->CalculateAdvanceCount(
                                                game.LYT.Number("SPINNER.DURATION"), -ReelStartDelay(game, records.size()), speed, bounce));
    for (const Ref<SpinRecord>& record : records) {
        const int i = record->reelIndex;
        record->direction = ReelDirection(game, i);
        record->stopDelay = game.LYT.Int(Cat("SPINNER.STOP_DELAY_COUNT.REEL", i), 0);
        record->currentAdvanceCount = base + record->stopDelay;
        record->splineTime = ReelStartDelay(game, i);
        record->speed = speed;
        record->state = bounce ? "BuckUp" : "Advance";
    }
    // PrepSuperState makes new records, which carry no handlers, so they are installed here again.
    self.OnSpinDone(records.size());
    self.OnReelLand(records.size());
}

// The count must not exceed the number of records, since they are indexed directly from 1.
void InstallSpinDone(SpinnerInit& self, int count) {
    for (int i = 1; i <= count; ++i) State(self.game)[i]->OnSpinDone = SpinDone;
}

void InstallReelLand(SpinnerInit& self, int count) {
    for (int i = 1; i <= count; ++i) State(self.game)[i]->OnReelLand = ReelLand;
}

// Start.

// Every zero makes a big reel of its own; equal other digits join one, neighbours or not. The grouping is read afresh; the
// library keeps the one that it read when it loaded.
void PrepSuperState(SuperStart& self) {
    Game& game = self.game;
    List<Ref<SpinRecord>>& records = State(game);
    records.clear();
    self.ReelLookup.clear();
    const std::string digits = LayoutScenes(game).GetSceneString("SUPERSYMBOLS", "SUPERSYMBOLREEL");
    // Reels past the end of the digits count as zero and so stand alone; digits past the stage's
    // reel count still make records.
    const int reels = std::max<int>(digits.size(), game.Stage->GetReelCount());
    // With "01110" on five reels the big reels are {1}, {2, 3, 4} and {5}, and ReelLookup maps 1
    // to 1, 2 to 2 and 3 to 5.
    for (int reel = 1; reel <= reels; ++reel) {
        const int digit = reel <= static_cast<int>(digits.size()) ? digits[reel - 1] - '0' : 0;
        SpinRecord* joined = nullptr;
        if (digit > 0)
            for (const Ref<SpinRecord>& record : records)
                if (Big(*record).reelValue == digit) joined = record.get();
        if (joined) {
            Big(*joined).reels.push_back(reel);
            continue;
        }
        SpinRecord& record = *records.push_back(game.Make<SpinRecord>());
        // Taken after the record was added, so the list's size is the record's own index, counted
        // from one.
        record.reelIndex = records.size();
        // The first reel of a group gives the row count; reels that join later do not change it.
        record.segCount = RowsOf(game, reel);
        Big(record).reels = {reel};
        Big(record).reelValue = digit;
        self.ReelLookup[record.reelIndex] = reel;
    }
}

// The order matters: SpinnerState fills in the records that PrepSuperState has just made. As the
// records are new, the last target stops are forgotten as well. It serves as the first call of
// both Start and Seek, and after a layout refresh.
void Initialise(Object& self) {
    SuperStart& start = StartOf(self.game);
    start.Init->AnticipationHandler();
    start.PrepSuperState();
    start.Init->SpinnerState();
}

// Gives the first stage reel of a big reel: with "01110", big reel 3 gives reel 5. An unknown
// index fails and is not mapped to some default reel.
int GetAssociatedReel(SuperStart& self, int bigReel) {
    const auto found = self.ReelLookup.find(bigReel);
    if (found == self.ReelLookup.end()) Fail("there is no big reel {}", bigReel);
    return found->second;
}

// The other direction, from a stage reel to its big reel: with "01110", reel 4 gives 2.
int GetSuperReel(SuperStart& self, int reel) {
    const SpinRecord* record = self.game.Reel->GetReelRecord(reel);
    if (!record) Fail("reel {} belongs to no big reel", reel);
    return record->reelIndex;
}

double GetSpeed(SuperStart& self) {
    return LayoutSpinSpeed(self.game);
}

int GetSymbolFromReel(SuperStart& self, int reel, int position) {
    return self.game.Stage->GetSymbolFromReel(reel, position);
}

int GetStopCount(SuperStart& self, int reel) {
    return self.game.Stage->GetStopCount(reel);
}

// Walks a strip upward from a position while it holds the filler: the steps, and where the walk ended.
std::pair<int, int> WalkUp(Game& game, int reel, int position) {
    const SuperSymbols& supers = Supers(game);
    // The step limit ends the walk on a strip that holds nothing but filler. The walk reads the
    // plain strip, without the act's replacements, so callers look up the shown value at the end
    // position themselves.
    const int count = StartOf(game).GetStopCount(reel);
    int steps = 0;
    while (supers.IsFiller(StartOf(game).GetSymbolFromReel(reel, position)) && steps < count) {
        // Positions count from one and wrap: on a strip of 30, the step up from position 1 leads
        // to 30.
        position = Modulo(position - 2, count) + 1;
        ++steps;
    }
    return {steps, position};
}

// Anything but an indicator counts as one row high.
int HeightOf(Game& game, int value) {
    return Supers(game).IsIndicator(value) ? Supers(game).GetSuperSymbolByIndex(value).size.height : 1;
}

// The entries before the new strip: pre completes a super symbol whose body stands in the top row above the window;
// post lets one that begins at the first new position come in whole.
std::pair<List<int>, List<int>> ExtraAdvances(SuperStart& self) {
    Game& game = self.game;
    SuperSpinner& spinner = SuperSpinnerOf(game);
    const SuperSymbols& supers = Supers(game);
    List<Ref<SpinRecord>>& records = State(game);
    List<int> pre = List<int>::Filled(records.size()), post = List<int>::Filled(records.size());
    const auto* replacements = Replacements(game);
    // Before the first spin after the records were made there is no last stop, so nothing is
    // completed and pre stays as filled.
    if (!records.empty() && Big(*records[1]).lastTargetStop) {
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        for (const Ref<SpinRecord>& record : records)
            for (const int reel : Big(*record).reels) {
                const List<int>* above = grid.Above.Find(reel);
                // A super symbol is cut off at the top only if the highest row above the window
                // holds its filler; otherwise this reel needs no entries.
                if (!above || above->empty() || !supers.IsFiller((*above)[1])) continue;
                // Stops count from zero and strip positions from one. With a last stop of 10,
                // three rows above and a strip of 40, the top row above the window is position 8
                // and the window itself begins at 11.
                const int count = self.GetStopCount(reel);
                // The position of that row at the previous stop.
                const int start = Modulo(*Big(*record).lastTargetStop - above->size(), count) + 1;
                // From filler at 8 and 7 the walk ends at 6 after two steps. If 6 is the
                // indicator, both 7 and 6 have to come in, so pre is 2. If an ordinary symbol
                // stands there it is not needed, and the step taken back leaves 1.
                auto [steps, end] = WalkUp(game, reel, start);
                if (self.GetSymbolFromReel(reel, end) < supers.SuperSymbolIndex &&
                    !supers.IsIndicator(ShownAt(game, replacements, reel, end)))
                    --steps;
                // The reels of a big reel move together, so the one that needs the most entries
                // decides for the group.
                pre[record->reelIndex] = std::max(pre[record->reelIndex], steps);
            }
    }
    for (const Ref<SpinRecord>& record : records) {
        const int i = record->reelIndex;
        const int first = Big(*record).reels[1];
        const int count = self.GetStopCount(first);
        const int advances = record->currentAdvanceCount - record->stopDelay - 1;
        // The position of the first entry after the pre and post entries in the strip that
        // SpinnerStart builds; the two formulas must stay in step.
        int position = Modulo(spinner.targetStops[first] + advances - 2, count) + 1;
        for (const int reel : Big(*record).reels) {
            const int shown = ShownAt(game, replacements, reel, position);
            if (supers.IsIndicator(shown)) {
                // The indicator is the top row of its super symbol, so the rest lies further down
                // the strip and must come in before it: a height of 3 needs 2 more entries.
                post[i] = HeightOf(game, shown) - 1;
            } else if (supers.IsFiller(shown)) {
                // The position is inside a body. With a height of 4 and the indicator one step up,
                // two rows still lie below, since 4 - 1 - 1 = 2.
                const auto [steps, end] = WalkUp(game, reel, position);
                const int top = ShownAt(game, replacements, reel, end);
                if (supers.IsIndicator(top)) post[i] = HeightOf(game, top) - steps - 1;
                position = end;
            }
        }
    }
    return {pre, post};
}

// Prepares all records for a new spin and builds their strips. The target stops must be set
// beforehand, as Start and Seek do.
void SpinnerStart(SuperStart& self) {
    Game& game = self.game;
    SuperSpinner& spinner = SuperSpinnerOf(game);
    // Must come before the grids are read, so that no broken-up cells or hidden marks of the last
    // win carry over into the spin.
    ForgetBreakUps(game);
    spinner.AnticipationNumber = 0;
    self.Init->SpinnerState();
    // ExtraAdvances and the strip lengths below count the rows above the window, so the edges are
    // filled before either is worked out.
    GrowEdges(game);
    const auto [pre, post] = self.ExtraAdvances();
    const auto* replacements = Replacements(game);
    const double now = game.Now();
    List<Ref<SpinRecord>>& records = State(game);
    for (const Ref<SpinRecord>& pointer : records) {
        SpinRecord& record = *pointer;
        BigReel& big = Big(record);
        const int i = record.reelIndex;
        const int first = big.reels[1];
        record.currentAdvanceCount = records[1]->currentAdvanceCount + record.stopDelay;
        record.segCount = RowsOf(game, i);
        // The stop of the first reel stands for the whole group, so a spin cannot begin without
        // it.
        if (!spinner.targetStops.Has(first)) Fail("the act's stops have no stop for reel {}", first);
        record.targetStop = spinner.targetStops[first];
        // The reels of a big reel land together: an answer that stops them apart has no one picture.
        for (const int reel : big.reels)
            if (spinner.targetStops.Has(reel) && spinner.targetStops[reel] != record.targetStop)
                Fail("the act stops reel {} at {} but the big reel that holds it at reel {}'s stop {}", reel, spinner.targetStops[reel],
                     first, record.targetStop);
        record.smartReel = record.anticipating = false;
        big.useCurrAdvCount = false;
        const int advances = record.currentAdvanceCount - record.stopDelay - 1;
        const int aboveRows = game.Utility().VisibleSymbols.Above.ValueOr(i).size();
        // The last entry is the top row above the window at the new stop. With 9 advances, no
        // extras and three rows above there are 11 entries; for a target stop of 10 the eleventh
        // is position 8, and the window's first row, position 11, is the eighth.
        big.totalStops = advances + pre[i] + post[i] + (aboveRows - 1);
        const int count = self.GetStopCount(first);
        big.advanceReelStrip.clear();
        for (const int reel : big.reels) {
            List<int>& strip = big.advanceReelStrip.push_back({});
            const ShownStrip shown(game, replacements, reel);
            for (int s = 1; s <= big.totalStops; ++s) {
                // The strip runs upward. The pre entries go on from the old picture: after a last
                // stop of 10 with three rows above, the first is position 7, right above position
                // 8. The others lead to the new stop: with target 20, 9 advances, one pre and no
                // post entry, the second is position 28.
                const int offset =
                    s <= pre[i] ? *big.lastTargetStop - aboveRows - s : record.targetStop + advances - (s - pre[i] - post[i]) - 1;
                strip.push_back(shown.At(Modulo(offset, count) + 1));
            }
        }
        record.state = "BuckUp";
        game.Event->Trigger("ReelSpinnerBuckUp", i);
        record.advances = 0;
        record.splineIndex = 1;
        // All records share one time, read before the loop, so the reels are set apart by their
        // start delay and not by the time spent building strips.
        record.lastUpdateTime = now;
        record.slammed = record.dontStop = false;
        record.splineTime = ReelStartDelay(game, i);
        record.speed = self.GetSpeed();
        // Set after the strip is built, because the pre entries still read the previous stop.
        big.lastTargetStop = record.targetStop;
    }
    game.Reel->DidBigSlam = game.Reel->ShouldBigSlam = false;
    game.Event->Trigger("ReelSpinnerStart");
}

// A bonus symbol in the picture rewinds its loop whether or not the layout names one; the bonus symbol's own rewinds below
// name it only where the layout does.
void RewindSmart(Game& game, std::string_view name, int bigReel, bool loopOnlyWhereNamed) {
    const Tree& movie = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    // The intro's name ends in the big reel's number, so each big reel has its own; the loop's
    // name has no number and is shared.
    game.Stage->RewindMovie(Cat(name, movie.Text("INTRO", ""), bigReel));
    const std::optional<std::string_view> loop = movie.FindText("LOOP");
    if (loop || !loopOnlyWhereNamed) game.Stage->RewindMovie(Cat(name, loop.value_or("")));
}

// Records the picture that each big reel will land on, with the rows above it, for the analysis
// that Start runs afterwards. The lists are filled in the order of the big reels, so their index
// is the big reel's index.
void AnticipationHandlerStart(SuperStart& self) {
    Game& game = self.game;
    self.Init->AnticipationHandler();
    AnticipationHandler& record = *game.AnticipationHandler;
    SuperAnticipation& pictures = record.Ext<SuperAnticipation>();
    const auto* replacements = Replacements(game);
    GameStage& stage = *game.Stage;
    const int act = game.Utility().CurrentAct;
    const int bonus = stage.GetBonusSymbol();
    for (const Ref<SpinRecord>& big : State(game)) {
        const int i = big->reelIndex;
        record.smartSound.push_back(false);
        record.antiTrigger.push_back(false);
        Grid<int>& picture = pictures.ReelPicture.push_back({});
        Grid<int>& above = pictures.Above.push_back({});
        // The first reel's strip length and stop serve the whole group. SpinnerStart has already
        // failed on a group with different stops, so it has to run before this.
        const int count = self.GetStopCount(Big(*big).reels[1]);
        const int stop = SuperSpinnerOf(game).targetStops[Big(*big).reels[1]];
        for (const int reel : Big(*big).reels) {
            List<int>& column = picture.push_back({});
            const int rows = RowsOf(game, reel);
            const ShownStrip shown(game, replacements, reel);
            for (int s = 1; s <= rows; ++s) {
                int value = stage.GetReelPicture(act, reel, s);
                // With a stop of 10, row 1 is position 11. The act's replacement at that position
                // takes precedence over the stage's picture.
                const int position = Modulo(stop + s - 1, count) + 1;
                if (const std::optional<int> replaced = shown.Replaced(position)) value = *replaced;
                column.push_back(value);
                // The range test comes first, so the basic type is asked only for values from zero
                // up to just below the filler index.
                if (value >= 0 && value < Supers(game).SuperSymbolFillerIndex && stage.GetBasicSymbolType(value) == bonus)
                    RewindSmart(game, stage.GetSymbolName(value), i, false);
            }
            List<int>& rowsAbove = above.push_back({});
            // The rows above the window from top to bottom: with a stop of 10 and three rows,
            // positions 8, 9 and 10.
            for (int s = 1; s <= rows; ++s) rowsAbove.push_back(shown.At(Modulo(stop + s - rows - 1, count) + 1));
        }
    }
    if (game.LYT.Has("SPINNER.ANTICIPATION.SMART_MOVIE"))
        for (int i = 1; i <= State(game).size(); ++i) RewindSmart(game, stage.GetSymbolName(bonus), i, true);
}

void Start(SuperStart& self) {
    Game& game = self.game;
    SuperSpinner& spinner = SuperSpinnerOf(game);
    const Act& act = game.CurrentAct();
    // The stops are taken over first, as both steps below read them. The two analyses come last,
    // since they work on the record that AnticipationHandlerStart has filled.
    spinner.targetStops = act.stops;
    // An act without a replacement clears the data, so that of the last spin does not linger.
    spinner.replacementData = act.replacement ? std::optional(act.replacement->reels) : std::nullopt;
    self.SpinnerStart();
    self.AnticipationHandlerStart();
    game.IntelliSymbols->ProcessBySymbol(*game.AnticipationHandler);
    game.IntelliSymbols->Ext<SuperIntelliSymbols>().ProcessBySuperSymbol(*game.AnticipationHandler);
}

// A seek never anticipates: the analysis does not run, so the flags of the new record stay clear.
void Seek(SpinnerSeek& self, const List<int>& stops, const ReplacementMaps* replacement) {
    SuperSpinner& spinner = SuperSpinnerOf(self.game);
    spinner.targetStops = stops;
    spinner.replacementData = replacement ? std::optional(*replacement) : std::nullopt;
    spinner.start().SpinnerStart();
    spinner.start().AnticipationHandlerStart();
}

void Refresh(Game& game, const EventArgs&) {
    List<Ref<SpinRecord>>& records = State(game);
    // Without records there is nothing to rebuild; the first Start or Seek makes them from the
    // layout as it then is.
    if (records.empty()) return;
    for (const Ref<SpinRecord>& record : records)
        if (record->state != "Done") {
            // Rebuilding would throw away the records of turning reels, so Update does it once
            // they have all finished.
            SuperSpinnerOf(game).RefreshLayout = true;
            return;
        }
    Initialise(game);
}

// Update.

bool Update(SpinnerUpdate& self) {
    Game& game = self.game;
    SuperSpinner& spinner = SuperSpinnerOf(game);
    game.Utility().timer = game.Now();
    Reel& reel = *game.Reel;
    BigReels& library = reel.Ext<BigReels>();
    bool finished = true;
    // A record is tested before it spins, so one that becomes Done in this frame still counts as
    // unfinished until the next update. It is drawn after its step, and a landed one goes on being
    // drawn.
    for (const Ref<SpinRecord>& record : spinner.SuperState) {
        if (record->state != "Done") {
            finished = false;
            library.Spin(*record);
        }
        library.Draw(*record);
        // A smart animation that is still running keeps the spin unfinished, even when all reels
        // stand.
        if (record->smartReel && library.DrawSmartAnimation(*record, false)) finished = false;
    }
    if (game.Utility().UnderscoreVoice) {
        if (game.Stage->IsSoundPlaying("Anticipation") && !finished)
            game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION"));
        else if (!finished && spinner.SmartSoundPlaying(spinner.SuperState.size()))
            game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_SMART"));
    }
    // The flag is read and cleared only when the spin has finished, so a refresh asked for during
    // the spin is kept until then. It stands after the loop because Initialise empties the list
    // that the loop walks.
    if (finished && std::exchange(spinner.RefreshLayout, false)) Initialise(game);
    return finished;
}

std::string Numbered(Game& game, std::string_view sound, int number) {
    const std::string numbered = Cat(sound, number);
    // A duration of zero is taken to mean that there is no numbered sound: "Anticipation3" then
    // falls back to "Anticipation".
    return game.Stage->GetSoundDuration(numbered) != 0 ? numbered : std::string(sound);
}

// The reel library stops every big reel at the next advance that cuts no super symbol.
void Slam(SpinnerStep& self) {
    Game& game = self.game;
    SuperSpinner& spinner = SuperSpinnerOf(game);
    game.Reel->ShouldBigSlam = true;
    // Uses the same counter and fallback as PlayAnticipationSound, so the name stopped here is the
    // one that was last started. Both kinds are stopped, whichever was playing.
    game.Stage->StopSound(Numbered(game, "Anticipation", spinner.AnticipationNumber));
    game.Stage->StopSound(Numbered(game, "SSAnticipation", spinner.AnticipationNumber));
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(1);
}

// Landing.

void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    SuperSpinner& spinner = SuperSpinnerOf(game);
    const int i = self.reelIndex;
    const int reels = game.Stage->GetReelCount();
    // Runs from -1 on the left to 1 on the right: with five reels, index 1 gives -1, index 2 gives
    // -0.5 and index 3 gives 0. A single reel stays in the middle, which also avoids dividing by
    // zero.
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (i - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(spinner.GetReelStopSound(i), Cat("pan=", NumberText(pan)));
    if (game.AnticipationHandler->smartSound.ValueOr(i)) {
        // Set before the sound is chosen, because GetSmartSound counts the flagged reels and this
        // one has to be among them.
        self.smartReel = true;
        game.Stage->PlaySound(spinner.GetSmartSound(i));
    }
}

void Anticipate(Game& game, SpinRecord& landed) {
    SuperSpinner& spinner = SuperSpinnerOf(game);
    List<Ref<SpinRecord>>& records = State(game);
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int i = landed.reelIndex;
    game.Print("*****Aniticipation triggered on reel {}", i);
    game.Event->Trigger("AnticipationTriggered", i);
    // Raised before the sound is played, so that the numbered sound belongs to this step.
    if (landed.smartReel) ++spinner.AnticipationNumber;
    spinner.PlayAnticipationSound(i);
    // The last big reel has none after it to slow.
    if (i >= records.size()) return;
    SpinRecord& next = *records[i + 1];
    BigReel& big = Big(next);
    next.speed = anticipation.speed;
    next.state = "Advance";
    next.splineIndex = 1;
    big.useCurrAdvCount = false;
    // The reel has enough advances left, so it is at most set back, not moved ahead: with 40
    // stops, an anticipation of 12 advances and three rows above, its position is capped at 25.
    if (next.currentAdvanceCount > anticipation.advance) {
        next.advances =
            std::min(next.advances, big.totalStops - anticipation.advance - game.Utility().VisibleSymbols.Above.ValueOr(1).size());
    } else {
        // The anticipation is at least as long as the reel's own count, so the count is filled up
        // to a whole number of strip lengths. With 30 stops and 40 advances, extra is 20, the
        // count becomes 60 and the reel goes on from 21. useCurrAdvCount marks this case.
        const int extra = big.totalStops - Modulo(anticipation.advance, big.totalStops);
        next.currentAdvanceCount = anticipation.advance + extra;
        next.advances = 1 + extra;
        big.useCurrAdvCount = true;
    }
    next.dontStop = false;
    next.anticipating = true;
    // Only the next big reel may land; those after it are held until a later landing passes the
    // anticipation on or cancels it.
    for (int later = i + 2; later <= records.size(); ++later) records[later]->dontStop = true;
}

void CancelAnticipation(Game& game, SpinRecord& landed) {
    List<Ref<SpinRecord>>& records = State(game);
    const int i = landed.reelIndex;
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", i);
    SpinnerConfig& config = *game.SpinnerConfig;
    // The first reel after the landed one is set from its own count, the later ones from the
    // advances of the reel before them, so the loop has to run in ascending order.
    for (int k = i + 1; k <= records.size(); ++k) {
        SpinRecord& record = *records[k];
        const double gap = ReelStartDelay(game, i) - ReelStartDelay(game, k);
        ReleaseBigReel(game, record,
                       k == i + 1 ? record.currentAdvanceCount - config.CalculateAdvanceCount(gap, 0, record.speed, false)
                                  : records[k - 1]->advances - config.CalculateAdvanceOffset(gap, 0, record.speed, false));
    }
    // This clears the trigger of the big reel before the landed one. The first big reel has none
    // before it, and the lookup then finds nothing.
    if (bool* const trigger = game.AnticipationHandler->antiTrigger.Find(i - 1)) *trigger = false;
    game.Reel->AnimateStartTimer.erase(i);
    game.Reel->Fade = true;
    game.Reel->FadeStart.reset();
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    if (!LayoutScenes(game).GetSceneBool("SPINNER.ANTICIPATION", "ANTICIPATE")) return;
    // A trigger on this reel is tested first, so that an anticipation goes on from reel to reel.
    // It is cancelled when a reel that was slowed down lands without a trigger of its own. The
    // speeds can be compared exactly because Anticipate copies the handler's value.
    if (SuperSpinnerOf(game).AnticipationTriggered(self.reelIndex))
        Anticipate(game, self);
    else if (self.anticipating && self.speed == game.AnticipationHandler->speed)
        CancelAnticipation(game, self);
}

bool AnticipationTriggered(SuperSpinner& self, int bigReel) {
    AnticipationHandler& record = *self.game.AnticipationHandler;
    const SpinRecord* big = self.SuperState.ValueOr(bigReel).get();
    const List<bool>& super = record.Ext<SuperAnticipation>().SuperSymbolAnti;
    // Either kind of trigger is enough, but a slammed reel starts no anticipation. An index
    // without an entry counts as not triggered.
    return (record.antiTrigger.ValueOr(bigReel) || super.ValueOr(bigReel)) && big && !big->slammed;
}

void PlayAnticipationSound(SuperSpinner& self, int bigReel) {
    Game& game = self.game;
    // The bonus sound takes precedence when a reel carries both triggers.
    const bool bonus = game.AnticipationHandler->antiTrigger.ValueOr(bigReel);
    game.Stage->PlaySound(Numbered(game, bonus ? "Anticipation" : "SSAnticipation", self.AnticipationNumber));
}

std::string GetReelStopSound(SuperSpinner&, int bigReel) {
    return Cat("ReelStop", bigReel);
}

std::string GetSmartSound(SuperSpinner& self) {
    // The number is how many big reels have landed with the flag so far: the second one plays
    // "BonusStop2".
    int smart = 0;
    for (const Ref<SpinRecord>& record : self.SuperState) smart += record->smartReel;
    return Cat("BonusStop", smart);
}

bool SmartSoundPlaying(SuperSpinner& self, int count) {
    for (int i = 1; i <= count; ++i)
        if (self.game.Stage->IsSoundPlaying(self.GetSmartSound(i))) return true;
    return false;
}

void Load(Game& game) {
    const Ref<SuperSpinner> made = game.Make<SuperSpinner>();
    // Stored on the game at once, because the functions installed below find the spinner through
    // it and not through a parameter.
    game.Ext<SuperSymbolGame>().spinner = made;
    SuperSpinner& spinner = *made;
    spinner.Start = game.Make<SuperStart>();
    spinner.Update = game.Make<SpinnerUpdate>();
    spinner.Slam = game.Make<SpinnerStep>();
    spinner.Seek = game.Make<SpinnerSeek>();
    SuperStart& start = spinner.start();
    start.Init = game.Make<SpinnerInit>();
    start.exec = Start;
    start.OnFirstCall = Initialise;
    start.SpinnerStart = SpinnerStart;
    start.ExtraAdvances = ExtraAdvances;
    start.GetSymbolFromReel = GetSymbolFromReel;
    start.GetStopCount = GetStopCount;
    start.GetSpeed = GetSpeed;
    start.AnticipationHandlerStart = AnticipationHandlerStart;
    start.PrepSuperState = PrepSuperState;
    start.GetAssociatedReel = GetAssociatedReel;
    start.GetSuperReel = GetSuperReel;
    start.Refresh = Refresh;
    start.Init->SpinnerState = InitSpinnerState;
    start.Init->AnticipationHandler = InitAnticipationHandler;
    start.Init->OnSpinDone = InstallSpinDone;
    start.Init->OnReelLand = InstallReelLand;
    // Start and Seek both carry Initialise, so the records exist whichever of them is called
    // first.
    spinner.Seek->exec = Seek;
    spinner.Seek->OnFirstCall = Initialise;
    spinner.Update->exec = Update;
    spinner.Slam->exec = Slam;
    spinner.AnticipationTriggered = AnticipationTriggered;
    spinner.PlayAnticipationSound = PlayAnticipationSound;
    spinner.GetReelStopSound = GetReelStopSound;
    spinner.SmartSoundPlaying = SmartSoundPlaying;
    spinner.GetSmartSound = GetSmartSound;

    // A record exists from loading on, so readers of the handler find one before the first spin.
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    // The standard spinner's module has registered the shared handlers of these events already.
    NewSpinnerEvents(game);
    game.Event->Register("RefreshLayout", start.Refresh);
    game.Reel->Configure();
}

const Module module{"SuperSpinner", Load};

}  // namespace

// Takes back the cell states that a break-up laid over index and name, and the marks that hide
// super symbols. Without stacks for the stage, only the marks are cleared.
void ForgetBreakUps(Game& game) {
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    if (auto* stacks = attributes.StacksOfStage())
        for (const CellField* field : {&CellFieldOf<&SymbolCell::index>(), &CellFieldOf<&SymbolCell::name>()})
            if (const auto found = stacks->find(field); found != stacks->end())
                while (!found->second.empty()) attributes.ClearAttribState(*field);
    // The entries of the reels stay in the table and only their marks are emptied.
    for (auto& [reel, marks] : game.HiddenSSTable) marks.clear();
}

}  // namespace rw
