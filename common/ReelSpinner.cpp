// The standard reel spinner: starts every reel towards the act's stops, steps and draws them until all have landed, plays the
// stop and smart sounds, slows the reel after a promising landing for anticipation, and slams.
#include "common/Library/AdvanceStrip.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/AnticipationStart.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Settings.h"
#include "common/Library/SmartFirstReels.h"
#include "common/Library/Spinner.h"
#include "common/Library/SpinnerHandlers.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"

namespace rw {
namespace {

// A reel's state of every frame is compared as a view of a literal, whose length is known, so with no library call.
using namespace std::literals;

// Dereferences without a check, so Load must have created the spinner before anything here runs.
StandardSpinner& Standard(Game& game) {
    return *game.StandardSpinner;
}

StandardStart& StartOf(Game& game) {
    return game.StandardSpinner->start();
}

SpinnerInit& InitOf(Game& game) {
    return *StartOf(game).Init;
}

// Counts the spin records and not the stage's reels, so it is 0 until InitSpinnerState has run.
int ReelCount(Game& game) {
    return game.SpinnerState.size();
}

Grid<SymbolCell>& Cells(Game& game) {
    return game.Utility().SymbolAttr();
}

// The reel's rows of the window; the rows outside it may be missing where the host gave none.
struct ColumnOf {
    ColumnOf(Game& game, int reel) : ColumnOf(game.Utility().VisibleSymbols, reel) {}
    // Above and Below are grown to reach this reel so that the references have a row to bind to.
    // Writing through the members changes the window itself.
    ColumnOf(VisibleSymbolGrid& grid, int reel) : visible(grid[reel]), above(grid.Above.Grow(reel)), below(grid.Below.Grow(reel)) {}
    List<int>& visible;
    List<int>& above;
    List<int>& below;
};

// Does nothing while no underscore voice exists, so callers need not test for one.
void SetUnderscoreVolume(Game& game, double volume) {
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(volume);
}

// Plays a stage sound, or the shared one where the stage lacks it; an empty name plays nothing.
void PlayStageSound(Game& game, std::string_view name, std::optional<std::string_view> option = {}) {
    if (name.empty()) return;
    if (game.Stage->SoundExists(name))
        game.Stage->PlaySound(name, option);
    else
        game.Slot->PlaySound(name, option);
}

// Progressive symbols outrank the bonus: a bonus act keeps its smart sounds only while fewer than 3 landed.
bool BonusCondition(Game& game) {
    // With 0 replaced symbols the result is true in every act. With 1 or 2 it is true only if the
    // next stage is "Bonus", and from 3 on it is false.
    const int replaced = game.ProgressiveReplacedSymbols.size();
    return replaced == 0 || (game.CurrentAct().nextStageKey == "Bonus" && replaced < 3);
}

// Init of Start.

void InitSpinnerState(SpinnerInit& self) {
    Game& game = self.game;
    const double speed = StartOf(game).GetSpeed();
    const bool startBounce = game.LYT.IsSet("SPINNER.START_BOUNCE");
    const int reels = ActiveSettings(game).reel.size();
    const int count = StandardAdvanceCount(game);

    // The records are made anew, so what was set on the old ones, their landing steps included, is
    // gone. SpinnerStart comes through here too, which makes this happen on every spin.
    game.SpinnerState.clear();
    for (int reel = 1; reel <= reels; ++reel) {
        SpinRecord& record = *game.SpinnerState.push_back(game.Make<SpinRecord>());
        // A reel without cells gets a segCount of 0 here instead of failing. StartReelRecord reads
        // the size again when the reel really starts.
        const List<SymbolCell>* const row = Cells(game).Find(reel);
        record.reelIndex = reel;
        record.segCount = row ? row->size() : 0;
        record.direction = ReelDirection(game, reel);
        record.stopDelay = game.LYT.Int(Cat("SPINNER.STOP_DELAY_COUNT.REEL", reel), 0);
        // With a count of 20 and stop delays of 0, 5 and 10, three reels get 20, 25 and 30
        // advances and so land one after another.
        record.currentAdvanceCount = count + record.stopDelay;
        record.splineTime = ReelStartDelay(game, reel);
        record.speed = speed;
        record.state = startBounce ? "BuckUp" : "Advance";
    }
    // The landing steps go on last because the installers look up the records just made and skip
    // reels that have none.
    self.OnSpinDone(reels);
    self.OnReelLand(reels);
}

void InitAnticipationHandler(SpinnerInit& self) {
    MakeAnticipationHandler(self.game, StartOf(self.game).GetSpeed());
}

void ReelLand(SpinRecord& self);
void SpinDone(SpinRecord& self);

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

// Takes the place of SpinDone where a landing must neither slow the next reel nor release held
// ones.
void NoAnticipation(SpinRecord&) {}

}  // namespace

// The member pointer lets one loop fill either landing step, OnSpinDone or OnReelLand. Reels
// without a record are passed over, so numReels may exceed the number of records.
void InstallOnEveryReel(Game& game, int numReels, LandingStep step, BodyOf<&SpinRecord::OnSpinDone> body) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel)) (*record).*step = body;
}

// The wrapper receives the step installed before it, so the install has to come first. Since
// InitSpinnerState makes new records, a wrapper has to be put on again after each init.
void WrapOnEveryReel(Game& game, int numReels, LandingStep step, void (*wrapper)(Previous<&SpinRecord::OnSpinDone>, SpinRecord&)) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel)) ((*record).*step).Wrap(wrapper);
}

void InstallSpinDoneWithoutAnticipation(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, NoAnticipation);
}

namespace {

void InstallReelLand(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnReelLand, ReelLand);
    // ReelLand raises this count before it uses it, so the first progressive sound after an init
    // is number 1.
    Standard(self.game).ProgressiveSymbolCount = 0;
}

// Start.

// Both records, anticipation first: the first call of Start or of Seek, and a refresh while the reels rest.
void InitialiseRecords(Object& self) {
    SpinnerInit& init = InitOf(self.game);
    init.AnticipationHandler();
    init.SpinnerState();
}

double GetSpeed(StandardStart& self) {
    return LayoutSpinSpeed(self.game);
}

// BuildAdvanceStrip reads the reel through this member and GetStopCount, so replacing them changes
// the strips it builds. BuildStageAdvanceStrip goes straight to the stage and ignores such a
// replacement.
int GetSymbolFromReel(StandardStart& self, int reel, int position) {
    return self.game.Stage->GetSymbolFromReel(reel, position);
}

int GetStopCount(StandardStart& self, int reel) {
    return self.game.Stage->GetStopCount(reel);
}

// Null both when the record has no SpinStrip and when its SpinStrip holds no symbols; callers then
// read the stage's reel. The pointer leads into the record and must not be kept past a reset of
// the symbols.
const List<int>* OwnStrip(const SpinRecord& record) {
    const SpinStrip* const own = record.FindExt<SpinStrip>();
    return own && own->symbols ? &*own->symbols : nullptr;
}

// The strip ends with the act's rows in the order they pass and, last, the symbol just outside the window on the side that
// symbols enter from: above it going "Down", below it going "Up".
// The strip position, from 0 and before wrapping, of an entry of a strip of `count` entries; entries before the first reach
// further along the reel.
int RawStripPosition(const SpinRecord& record, int count, int entry) {
    // Take a count of 10, 3 rows and stop 5. Going "Down", entry 10 gives 4, entry 9 gives 5 (the
    // top row) and entry 7 gives 7 (the bottom row). Going "Up", entry 10 gives 8, entry 9 gives 7
    // (the bottom row) and entry 7 gives 5 (the top row).
    return record.direction == "Up" ? record.targetStop - count + entry + record.segCount : record.targetStop + (count - entry) - 1;
}

// Turns the raw position into one from 1 to the reel's length. Raw values can be negative, as with
// stop 0 going "Down", where the last entry is -1 and has to wrap to the reel's last symbol. The
// length must come from the same strip that StripSymbol reads.
int StripPosition(StandardStart& self, const SpinRecord& record, int count, int entry) {
    const List<int>* const own = OwnStrip(record);
    return Modulo(RawStripPosition(record, count, entry), own ? own->size() : self.GetStopCount(record.reelIndex)) + 1;
}

int StripSymbol(StandardStart& self, const SpinRecord& record, int count, int entry) {
    const int position = StripPosition(self, record, count, entry);
    const List<int>* const own = OwnStrip(record);
    return own ? (*own)[position] : self.GetSymbolFromReel(record.reelIndex, position);
}

}  // namespace

// The strip gets exactly currentAdvanceCount entries, and each entry's position depends on that
// count. Whoever changes the count must build the strip again or keep the pulls ending on its last
// entry, as SpinOnFor does.
void BuildAdvanceStrip(StandardStart& start, SpinRecord& record) {
    record.advanceReelStrip.clear();
    for (int entry = 1; entry <= record.currentAdvanceCount; ++entry)
        record.advanceReelStrip.push_back(StripSymbol(start, record, record.currentAdvanceCount, entry));
}

// Works like BuildAdvanceStrip but takes its symbols from the strip passed in, or from the stage
// when that is null. A strip held by the record itself is not consulted.
void BuildStageAdvanceStrip(Game& game, SpinRecord& record, const List<int>* strip) {
    const int reel = record.reelIndex, count = record.currentAdvanceCount;
    const int length = strip ? strip->size() : game.Stage->GetStopCount(reel);
    record.advanceReelStrip.clear();
    for (int entry = 1; entry <= count; ++entry) {
        const int position = Modulo(RawStripPosition(record, count, entry), length) + 1;
        record.advanceReelStrip.push_back(strip ? (*strip)[position] : game.Stage->GetSymbolFromReel(reel, position));
    }
}

void BuildStageAdvanceStrip(StandardStart& start, SpinRecord& record) {
    // The record's own strip is dropped first, because SettleTrailingRows can look symbols up
    // again at the landing and would otherwise read a different reel from the one the strip was
    // built of.
    if (SpinStrip* const own = record.FindExt<SpinStrip>()) own->symbols.reset();
    BuildStageAdvanceStrip(start.game, record, nullptr);
}

// One count for the whole spin, worked out with the last reel's start delay; the stop delays are
// added per reel afterwards. Duration and speed are asked through the members, so a replaced
// GetSpinDuration or GetSpeed takes effect here.
int StandardAdvanceCount(Game& game) {
    const int reels = ActiveSettings(game).reel.size();
    return game.SpinnerConfig->CalculateAdvanceCount(Standard(game).GetSpinDuration(), -ReelStartDelay(game, reels),
                                                     StartOf(game).GetSpeed(), game.LYT.IsSet("SPINNER.START_BOUNCE"));
}

// Puts one record into its starting state. The count, segCount and targetStop have to be set
// before buildStrip, since RawStripPosition works from all three. Reel 1 must already hold its
// count when a later reel is started.
void StartReelRecord(StandardStart& self, SpinRecord& record, double now, double startDelay, double speed,
                     void (*buildStrip)(StandardStart& start, SpinRecord& record), int advances) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    const int reel = record.reelIndex;
    // Every reel counts from reel 1's count, which already holds reel 1's own stop delay.
    record.currentAdvanceCount = game.SpinnerState[1]->currentAdvanceCount + record.stopDelay;
    // Must precede buildStrip: going "Up" the strip positions include the number of rows, and the
    // landing finds the window's entries with it.
    record.segCount = Cells(game)[reel].size();
    record.targetStop = spinner.targetStops[reel];
    record.smartReel = false;
    buildStrip(self, record);
    // Only this reel's replacements are copied; a reel without them is left with none. This comes
    // before the seeding below, which hands the record to ReplacementCheck.
    record.replacementData =
        spinner.replacementData && spinner.replacementData->Has(reel) ? std::optional((*spinner.replacementData)[reel]) : std::nullopt;
    record.state = "BuckUp";
    game.Event->Trigger("ReelSpinnerBuckUp", reel);
    // Has to be set before the seeding, which compares advances with the count and uses it to
    // choose the strip entry.
    record.advances = advances;
    SeedEnteringRowOfShortSpin(game, record);
    record.splineIndex = 1;
    record.lastUpdateTime = now;
    // Both are cleared because a slammed reel cannot trigger anticipation, and dontStop is the
    // hold an earlier anticipation may have put on the reel.
    record.slammed = record.dontStop = false;
    record.splineTime = startDelay;
    record.speed = speed;
}

// The usual start: the speed comes from GetSpeed, and the strip is built through the replaceable
// members after the record's own strip is dropped. The lambda captures nothing, which is what lets
// it be passed as a plain function pointer.
void StartReelRecord(StandardStart& self, SpinRecord& record, double now, double startDelay) {
    StartReelRecord(self, record, now, startDelay, self.GetSpeed(), [](StandardStart& start, SpinRecord& each) {
        if (SpinStrip* const own = each.FindExt<SpinStrip>()) own->symbols.reset();
        BuildAdvanceStrip(start, each);
    });
}

namespace {

void SpinnerStart(StandardStart& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    // AnnounceAnticipation counts up from here, so the anticipation sounds are numbered afresh for
    // each spin.
    spinner.AnticipationNumber = 0;
    InitOf(game).SpinnerState();
    // The time is read once for all reels, so they differ only by their start delays and not by
    // the time the loop takes.
    const double now = game.Now();

    // Goes up from reel 1 because the later reels take their count from reel 1's record. There
    // must be a record for every column of cells.
    for (int reel = 1; reel <= Cells(game).size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.anticipating = record.isAnticipating = false;
        StartReelRecord(self, record, now, ReelStartDelay(game, reel));
    }
    game.Reel->DidBigSlam = game.Reel->ShouldBigSlam = false;
    // Triggered after the loop, so handlers find all the records already started.
    game.Event->Trigger("ReelSpinnerStart");
}

}  // namespace

// Puts the smart movies back to their beginning, working from the picture in the record, so
// TakePicture must have filled it. With an INTRO of "Intro" and a LOOP of "Loop", a symbol named
// "Bonus" on reel 2 has "BonusIntro2" and "BonusLoop" rewound. Without a LOOP only the intros are.
void RewindSmartMovies(Game& game, const AnticipationHandler& record) {
    const Tree& movie = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (!movie.IsTable()) return;
    GameStage& stage = *game.Stage;
    const std::string_view intro = movie.Text("INTRO", "");
    const std::optional<std::string_view> loop = movie.FindText("LOOP");
    const int bonus = record.Symbol();
    for (int reel = 1; reel <= record.ReelPicture.size(); ++reel)
        for (const int symbol : record.ReelPicture[reel]) {
            // Negative entries hold no symbol and must not reach the type lookup. The basic type
            // is compared, so variants of the bonus symbol count too, and their movies go by their
            // own names.
            if (symbol < 0 || stage.GetBasicSymbolType(symbol) != bonus) continue;
            const std::string name = stage.GetSymbolName(symbol);
            stage.RewindMovie(Cat(name, intro, reel));
            if (loop) stage.RewindMovie(Cat(name, *loop));
        }
    const std::string bonusName = stage.GetSymbolName(bonus);
    // The bonus symbol's own movies are rewound for all the stage's reels, including those whose
    // picture shows no bonus.
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) stage.RewindMovie(Cat(bonusName, intro, reel));
    if (loop) stage.RewindMovie(Cat(bonusName, *loop));
}

void TakeAnticipationPicture(StandardStart& self) {
    Game& game = self.game;
    InitOf(game).AnticipationHandler();
    TakePicture(game, *game.AnticipationHandler);
}

// Fills the record with the symbols the act will end on, read before the reels have moved, so
// anticipation can be decided ahead of the landings. The lists are emptied first because the rows
// are appended, and entry n must belong to reel n.
void TakePicture(Game& game, AnticipationHandler& record) {
    record.ReelPicture.clear();
    record.smartSound.clear();
    record.antiTrigger.clear();
    record.antiMovie.clear();
    record.IsStackAnticipation.clear();
    const std::optional<ReplacementMaps>& replacement = Standard(game).replacementData;
    GameStage& stage = *game.Stage;
    const int act = game.Utility().CurrentAct;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        // Both flags start as false; ReelLand reads the first for the smart sound and
        // ShouldAnticipate the second for the slowing.
        record.smartSound.push_back(false);
        record.antiTrigger.push_back(false);
        const std::map<int, int>* const map = replacement ? replacement->Find(reel) : nullptr;
        // Gives the symbol as the player will see it. With a map of 3 to 9, symbol 3 becomes 9 and
        // symbol 4 stays 4. The result is not looked up again, so replacements do not chain.
        const auto shown = [map](int symbol) {
            if (!map) return symbol;
            const auto found = map->find(symbol);
            return found != map->end() ? found->second : symbol;
        };
        List<int>& picture = record.ReelPicture.push_back({});
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            picture.push_back(shown(stage.GetReelPicture(act, reel, segment)));
    }
}

namespace {

void AnticipationHandlerStart(StandardStart& self) {
    // The picture has to be taken first, since the rewinding goes through its symbols.
    TakeAnticipationPicture(self);
    RewindSmartMovies(self.game, *self.game.AnticipationHandler);
}

void Start(StandardStart& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    const Act& act = game.CurrentAct();
    // The stops and replacements must be in place before SpinnerStart, because StartReelRecord
    // copies them into the records and TakePicture reads the replacements.
    spinner.targetStops = act.stops;
    spinner.replacementData = act.replacement ? std::optional(act.replacement->reels) : std::nullopt;
    self.SpinnerStart();
    self.AnticipationHandlerStart();
    // Needs the finished picture, so it runs after AnticipationHandlerStart.
    game.IntelliSymbols->ProcessBySymbol(*game.AnticipationHandler);
}

// The reels only take a new layout when none spins (also before the first start, when there are no records yet);
// otherwise at the next start.
void Refresh(Game& game, const EventArgs&) {
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        if (record->state != "Done") {
            // The records are in use, so the change is only noted. StepReelsSmartFirst takes the
            // flag and makes new records once it finds the reels at rest.
            Standard(game).RefreshLayout = true;
            return;
        }
    StartOf(game).OnFirstCall();
}

// Seek: a replay puts the reels back, without anticipation.

void Seek(SpinnerSeek& self, const List<int>& stops, const ReplacementMaps* replacement) {
    StandardSpinner& spinner = Standard(self.game);
    spinner.targetStops = stops;
    spinner.replacementData = replacement ? std::optional(*replacement) : std::nullopt;
    // Both steps run through Start's members, so a replaced step applies to a replay as well.
    // IntelliSymbols is not asked, and the smart sound and anticipation flags keep the false that
    // TakePicture gave them.
    spinner.start().SpinnerStart();
    spinner.start().AnticipationHandlerStart();
}

// Update.

bool Update(StandardUpdate& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    game.Utility().timer = game.Now();
    // Stays true only if every reel was already "Done" when the frame began. A reel that lands
    // during this frame still makes the result false, so the end is reported on a later frame.
    bool finished = true;
    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        ColumnOf column(game, reel);
        if (record.state != "Done"sv) {
            finished = false;
            game.Reel->Spin(record, column.visible, column.above, column.below, game.AnticipationHandler.get());
        }
        // Resting reels are drawn too, after the step, so the frame shows the rows as Spin left
        // them.
        game.Reel->Draw(record, column.visible, column.above, column.below);
        // A smart reel can keep the spin open after it has landed: as long as its animation
        // reports that it is running, the result is false.
        if (record.smartReel && (*game.Reel->DrawSmartAnimation)(record, column.visible, false)) finished = false;
    }

    if (game.Utility().UnderscoreVoice) {
        // Anticipation goes before the smart sound when both are playing. When neither is, the
        // volume is left as it was.
        if (spinner.IsAnticipating(finished))
            SetUnderscoreVolume(game, game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION"));
        else if (!finished && spinner.SmartSoundPlaying(ReelCount(game)))
            SetUnderscoreVolume(game, game.LYT.Number("SOUND.UNDERSCORE_DUCKING_SMART"));
    }
    return finished;
}

// With a smart movie section: the intro of each bonus symbol of the reel, then its loop, rewound whenever it ends.
void DrawSmartAnimation(StandardUpdate& self, int reel) {
    Game& game = self.game;
    const Tree& movie = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (!movie.IsTable()) return;
    GameStage& stage = *game.Stage;
    const int bonus = stage.GetBonusSymbol();
    const std::string intro = Cat(movie.Text("INTRO", ""), reel);
    const std::string loop(movie.Text("LOOP", ""));
    const List<int>& visible = game.Utility().VisibleSymbols[reel];
    for (int segment = 1; segment <= visible.size(); ++segment) {
        // An entry below 0 holds no symbol; the test comes first so that it is not passed to the
        // type lookup.
        if (visible[segment] < 0 || stage.GetBasicSymbolType(visible[segment]) != bonus) continue;
        // A finished intro is not drawn again beneath its loop.
        if (!SymbolSurface(game).MovieIsDone(intro) && game.Symbol->Animate(reel, segment, intro)) continue;
        if (!game.Symbol->Animate(reel, segment, loop)) stage.RewindMovie(loop);
    }
}

// Slam.

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    // Goes by the stage's reels, so one may lack a record; such reels and the disabled ones are
    // left alone.
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
        if (!record || record->isDisabled) continue;
        ColumnOf column(game, reel);
        (*game.Reel->Slam)(*record, column.visible, column.above, column.below);
    }
    game.Stage->StopSound("Anticipation");
    // The number rises by at most one with each landed smart reel, so running up to the reel count
    // covers the numbered sounds.
    for (int number = 1; number <= ReelCount(game); ++number) game.Stage->StopSound(Cat("Anticipation", number));
    SetUnderscoreVolume(game, 1);
}

// The rows that left the window last came in before a slam or an anticipation cut the advances short, so they can be
// symbols from elsewhere on the strip; the strip holds the act's own just before its rows.
void SettleTrailingRows(StandardSpinner& self, SpinRecord& record) {
    Game& game = self.game;
    const List<int>& strip = record.advanceReelStrip;
    const bool up = record.direction == "Up";
    if (!up && record.direction != "Down") return;
    ColumnOf column(game, record.reelIndex);
    // The trailing side is where symbols leave the window: above it going "Up", below it going
    // "Down".
    List<int>& trailing = up ? column.above : column.below;
    if (strip.empty()) return;
    // With a strip of 10 and 3 rows, entries 7 to 9 are the window and 10 lies just outside, so
    // row 1 takes entry 6 and row 2 entry 5. With a strip of 4, row 1 would be entry 0, which the
    // strip lacks.
    for (int row = 1; row <= trailing.size(); ++row) {
        // Every landing, also one that went round the strip, ends on the strip's last entry.
        const int entry = strip.size() - record.segCount - row;
        // A short spin has no strip entry for the rows past the window; the reel itself has them.
        const int symbol = strip.Has(entry) ? strip[entry] : StripSymbol(StartOf(game), record, strip.size(), entry);
        // Row 1 is the one nearest the window. Below the window that is the first entry; above it,
        // it is the last, so with 2 rows above, row 1 goes to entry 2 and row 2 to entry 1.
        trailing[up ? trailing.size() + 1 - row : row] = game.Reel->ReplacementCheck(record, symbol);
    }
    // At the least count the window's far row came from the strip's first entry at the start, before a later change to it
    // (a jackpot symbol placed there); no pull brings that entry in again.
    if (strip.size() - record.segCount == 1 && !column.visible.empty())
        (up ? column.visible.front() : column.visible.back()) = game.Reel->ReplacementCheck(record, strip[1]);
}

// The landing: the rows just outside the window, the stop sound, then the smart or progressive sound.
void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    spinner.SettleTrailingRows(self);
    const int reel = self.reelIndex;
    const int reels = ReelCount(game);
    // Spreads the stop sounds from left to right: with 5 reels, reel 1 gets -1, reel 3 gets 0 and
    // reel 5 gets 1. The test for more than one reel also keeps the division from having a zero
    // below it.
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    PlayStageSound(game, spinner.GetReelStopSound(reel), Cat("pan=", NumberText(pan)));

    // With 3 or more, the progressive sound can play in every act; with 1 or 2 it needs an act
    // without a next stage. An act leading to a stage other than "Bonus" with 1 or 2 therefore
    // gets neither sound.
    const int replaced = game.ProgressiveReplacedSymbols.size();
    if (game.AnticipationHandler->smartSound.ValueOr(reel) && BonusCondition(game)) {
        // Set before the sound's name is asked for, because GetSmartSound counts the smart reels
        // and this one has to be among them. The first smart landing thus plays number 1.
        self.smartReel = true;
        PlayStageSound(game, spinner.GetSmartSound(reel));
    } else if (((!game.CurrentAct().nextStageKey && replaced > 0) || replaced >= 3) && game.ProgressiveSmartReels.ValueOr(reel)) {
        game.Slot->PlaySound(Cat("common_ProgressiveSmartSound", ++spinner.ProgressiveSymbolCount));
    }
}

// The next reel spins on slowly for exactly `advance` more symbols, and every later reel waits for it.
void Anticipate(Game& game, SpinRecord& landed, std::string_view sound) {
    AnnounceAnticipation(game, landed, sound);
    SlowNextReel(game, landed);
}

// The slowed reel landed without passing anticipation on: the held reels stop one after another, by their start delays.
void CancelAnticipation(StandardSpinner& self, SpinRecord& landed) {
    Game& game = self.game;
    const int reel = landed.reelIndex;
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", reel);
    ReleaseByStartOffsets(game, landed);
}

void SpinDone(SpinRecord& self) {
    StandardSpinDone(self, "Anticipation");
}

}  // namespace

// Decides what a landing means for the reels after it. If it triggers anticipation, the next reel
// is slowed and the later ones stay held. If not, and this reel was itself slowed, the held reels
// are released. A reel that was never slowed holds nothing back and needs neither.
void StandardSpinDone(SpinRecord& self, std::string_view sound) {
    Game& game = self.game;
    if (!LayoutScenes(game).GetSceneBool("SPINNER.ANTICIPATION", "ANTICIPATE")) return;
    // The last reel has none after it to slow, whatever a layer's test says.
    if (self.reelIndex < ReelCount(game) && Standard(game).ShouldAnticipate(self, self.reelIndex))
        Anticipate(game, self, sound);
    else if (self.anticipating && self.speed == game.AnticipationHandler->speed)
        Standard(game).CancelAnticipation(self);
}

namespace {

// Members reached by name.

bool IsSmartReel(StandardSpinner& self, int reel) {
    return self.game.SpinnerState[reel]->smartReel;
}

// Goes by the sound and not by the records: it is true while the plain anticipation sound or the
// one with the current number plays.
bool IsAnticipating(StandardSpinner& self, bool allDone) {
    GameStage& stage = *self.game.Stage;
    return !allDone && (stage.IsSoundPlaying("Anticipation") || stage.IsSoundPlaying(Cat("Anticipation", self.AnticipationNumber)));
}

bool ShouldAnticipate(StandardSpinner& self, SpinRecord& record, int reel) {
    Game& game = self.game;
    // A slammed reel triggers nothing, since the player has asked for the spin to end. A reel
    // missing from antiTrigger counts as false.
    return game.AnticipationHandler->antiTrigger.ValueOr(reel) && !record.slammed && BonusCondition(game) && reel < ReelCount(game);
}

double GetSpinDuration(StandardSpinner& self) {
    return self.game.LYT.Number("SPINNER.DURATION");
}

std::string GetReelStopSound(StandardSpinner&, int reel) {
    return Cat("ReelStop", reel);
}

// Numbered by the smart reels of the spin so far, whichever reel asks.
std::string GetSmartSound(StandardSpinner& self) {
    // If reels 1 and 3 are smart, the name is "BonusStop1" after reel 1 has landed and
    // "BonusStop2" once reel 3 has.
    return Cat("BonusStop", SmartReelsSoFar(self.game));
}

// The standard GetSmartSound gives the same name for each reel, so the loop matters when that
// member is replaced by one that goes by the reel. With the standard one only the latest smart
// sound is noticed.
bool SmartSoundPlaying(StandardSpinner& self, int numReels) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (self.game.Stage->IsSoundPlaying(self.GetSmartSound(reel))) return true;
    return false;
}

// Builds the spinner out of replaceable members. Code here calls those members instead of the
// functions behind them, so a replacement made after Load takes effect throughout; calling a
// function directly would bypass it.
void Load(Game& game) {
    game.StandardSpinner = game.Make<StandardSpinner>();
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.IsSmartReel = IsSmartReel;
    spinner.IsAnticipating = IsAnticipating;
    spinner.ShouldAnticipate = ShouldAnticipate;
    spinner.GetSpinDuration = GetSpinDuration;
    spinner.GetReelStopSound = GetReelStopSound;
    spinner.GetSmartSound = GetSmartSound;
    spinner.SmartSoundPlaying = SmartSoundPlaying;
    spinner.SettleTrailingRows = SettleTrailingRows;
    spinner.CancelAnticipation = CancelAnticipation;

    const Ref<StandardStart> start = game.Make<StandardStart>();
    start->exec = Start;
    start->OnFirstCall = InitialiseRecords;
    start->SpinnerStart = SpinnerStart;
    start->AnticipationHandlerStart = AnticipationHandlerStart;
    start->GetSymbolFromReel = GetSymbolFromReel;
    start->GetStopCount = GetStopCount;
    start->GetSpeed = GetSpeed;
    start->Refresh = Refresh;
    start->Init = game.Make<SpinnerInit>();
    start->Init->SpinnerState = InitSpinnerState;
    start->Init->AnticipationHandler = InitAnticipationHandler;
    start->Init->OnSpinDone = InstallSpinDone;
    start->Init->OnReelLand = InstallReelLand;
    spinner.Start = start;

    const Ref<SpinnerSeek> seek = game.Make<SpinnerSeek>();
    seek->exec = Seek;
    // Shared with Start, so a replay that comes before the first spin also finds its records made.
    seek->OnFirstCall = InitialiseRecords;
    spinner.Seek = seek;

    const Ref<StandardUpdate> update = game.Make<StandardUpdate>();
    update->exec = Update;
    update->DrawSmartAnimation = DrawSmartAnimation;
    spinner.Update = update;

    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    slam->exec = Slam;
    spinner.Slam = slam;

    RegisterBoundHandlers(game);
    game.Event->Register("RefreshLayout", start->Refresh);
}

const Module module{"ReelSpinner", Load};

}  // namespace

void NewSpinnerEvents(Game& game) {
    for (const std::string_view event : {"ReelSpinnerStart", "AnticipationTriggered", "ReelSpinnerBounceDown", "ReelSpinnerAdvance",
                                         "ReelSpinnerBuckUp", "ReelSpinnerBuckDown", "ReelSpinnerBounceUp", "ReelSpinnerDone"})
        game.Event->New(event);
}

void RegisterBoundHandlers(Game& game) {
    SpinnerEventHandlers& handlers = game.Ext<SpinnerEventHandlers>();
    // The events have to exist before handlers are registered on them.
    NewSpinnerEvents(game);
    // The handlers are copied at this moment; one set in SpinnerEventHandlers later is not
    // registered by this call.
    const std::pair<std::string_view, Callback> bound[] = {
        {"ReelSpinnerStart", handlers.HandleReelSpinningStart},
        {"AnticipationTriggered", handlers.HandleAnticipationTrigger},
        {"ReelSpinnerBounceDown", handlers.HandleReelSpinningBounceDown},
        {"ReelSpinnerAdvance", handlers.HandleReelSpinningAdvance},
        {"ReelSpinnerBuckDown", handlers.HandleReelSpinningBuckDown},
        {"ReelSpinnerBounceUp", handlers.HandleReelSpinningBounceUp},
        {"ReelSpinnerDone", handlers.HandleReelSpinningDone},
    };
    for (const auto& [event, handler] : bound)
        if (handler) game.Event->Register(event, handler);
}

// Returns one of the two words or fails, so a misspelt layout is caught here. That matters because
// RawStripPosition treats whatever is not "Up" as "Down", while the seeding and settling of rows
// skip unknown words. An absent entry means "Down" unless the direction is required.
std::string ReelDirection(const Game& game, int reel, bool required) {
    const std::string path = Cat("SPINNER.DIRECTION.REEL", reel);
    const std::string_view direction = required ? game.LYT.Text(path) : game.LYT.Text(path, "Down");
    if (direction != "Up" && direction != "Down") Fail("the layout's {} is \"{}\", neither \"Up\" nor \"Down\"", path, direction);
    return std::string(direction);
}

double ReelStartDelay(const Game& game, int reel) {
    return game.LYT.Number(Cat("SPINNER.START_DELAY.REEL", reel), 0);
}

// Puts the symbol of the current advance into the row about to enter the window: the first one
// below going "Up", the last one above going "Down". An empty strip is refused first, since its
// length would be the divisor in PulledEntry.
void SeedEnteringRow(Game& game, SpinRecord& record) {
    const bool up = record.direction == "Up";
    const List<int>& strip = record.advanceReelStrip;
    if ((!up && record.direction != "Down") || strip.empty()) return;
    ColumnOf column(game, record.reelIndex);
    List<int>& entering = up ? column.below : column.above;
    if (entering.empty()) return;
    (up ? entering.front() : entering.back()) = game.Reel->ReplacementCheck(record, strip[PulledEntry(record, strip.size())]);
}

void SeedEnteringRowOfShortSpin(Game& game, SpinRecord& record) {
    // With 3 rows and advances at 1, a count of 4 meets the test (1 is not above 1) and the row is
    // seeded at once. A count of 20 does not, as 17 lies well ahead.
    if (record.currentAdvanceCount - record.segCount <= record.advances) SeedEnteringRow(game, record);
}

int AdvanceStripPosition(StandardStart& start, const SpinRecord& record, int entry) {
    return StripPosition(start, record, record.currentAdvanceCount, entry);
}

// Maps a running advance onto the strip: with 10 entries, advance 10 is entry 10 and advance 11 is
// entry 1 again.
int PulledEntry(const SpinRecord& record, int length) {
    return Modulo(record.advances - 1, length) + 1;
}

int WrapPulledEntry(SpinRecord& record, int length) {
    const int entry = PulledEntry(record, length);
    // Advances may be wound back only if the count fits on the strip. When SpinOnFor has stretched
    // the count to 20 on a strip of 10, advance 11 pulls entry 1 but must stay 11, or the reel
    // would never reach its count.
    if (record.currentAdvanceCount <= length) record.advances = entry;
    return entry;
}

// Steps the reels as Update does, but runs the smart animation before the reel is drawn and leaves
// the underscore volume alone. A null smartMovies lets every smart reel animate; otherwise it is
// asked per reel.
bool StepReelsSmartFirst(Game& game, bool (*smartMovies)(Game& game, int reel)) {
    StageUtility& utility = game.Utility();
    utility.timer = game.Now();
    bool done = true;
    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        ColumnOf column(game, reel);
        if (record.state != "Done") {
            done = false;
            game.Reel->Spin(record, column.visible, column.above, column.below, game.AnticipationHandler.get());
        }
        if (record.smartReel && (!smartMovies || smartMovies(game, reel)) &&
            (*game.Reel->DrawSmartAnimation)(record, column.visible, false))
            done = false;
        game.Reel->Draw(record, column.visible, column.above, column.below);
    }
    StandardSpinner& spinner = Standard(game);
    // The flag is touched only when the reels rest, so a refresh asked for during a spin is kept
    // until then and carried out once.
    if (done && std::exchange(spinner.RefreshLayout, false)) spinner.start().OnFirstCall();
    return done;
}

// Returns the volume and leaves setting it to the caller. Unlike Update, it gives 1 when no
// ducking sound plays, so the full volume comes back by itself.
double SpinDuckingVolume(Game& game, bool done) {
    if (done) return 1;
    if (game.Stage->IsSoundPlaying("Anticipation")) return game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION");
    if (Standard(game).SmartSoundPlaying(ReelCount(game))) return game.LYT.Number("SOUND.UNDERSCORE_DUCKING_SMART");
    return 1;
}

void AnnounceAnticipationSound(Game& game, const SpinRecord& landed, std::string_view sound) {
    game.Print("*****Aniticipation triggered on reel {}", landed.reelIndex);
    game.Event->Trigger("AnticipationTriggered", landed.reelIndex);
    game.Stage->PlaySound(sound);
}

void AnticipateReelAfter(Game& game, const SpinRecord& landed, std::string_view sound) {
    const int reel = landed.reelIndex;
    AnnounceAnticipationSound(game, landed, sound);
    // The announcement is made even for the last reel; only the slowing needs a reel after it.
    if (reel >= game.SpinnerState.size()) return;
    SpinRecord& next = *game.SpinnerState[reel + 1];
    // The state and the anticipating flag are left as they are, unlike in SlowNextReel, so
    // StandardSpinDone will not take this reel for a slowed one.
    next.speed = game.AnticipationHandler->speed;
    SpinOnFor(game, next, game.AnticipationHandler->advance);
}

void CancelHeldReels(Game& game, const SpinRecord& landed) {
    const int reel = landed.reelIndex;
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", reel);
    // Only lifts the hold. The advances are not changed, so the reels stop wherever their own
    // counts end, without the spacing that ReleaseByStartOffsets gives.
    for (int later = reel + 1; later <= game.SpinnerState.size(); ++later) game.SpinnerState[later]->dontStop = false;
}

void SlowNextReelHoldingLater(Game& game, int reel) {
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = anticipation.speed;
    // With a count of 30 and an advance of 12, the reel jumps to advance 18. With a count of 10 it
    // gets a new strip of 12 entries and starts again at 1.
    if (next.currentAdvanceCount > anticipation.advance) {
        next.advances = next.currentAdvanceCount - anticipation.advance;
    } else {
        // A strip of the new count, or the pulls, which go round the old one, would land off the act's stop.
        next.currentAdvanceCount = anticipation.advance;
        next.advances = 1;
        BuildAdvanceStrip(StartOf(game), next);
    }
    // The next reel may itself have been held by the anticipation before, so its hold is lifted
    // while the ones after it are held. The caller must make sure that reel + 1 exists.
    next.dontStop = false;
    for (int later = reel + 2; later <= game.SpinnerState.size(); ++later) game.SpinnerState[later]->dontStop = true;
}

void SpinOnFor(Game& game, SpinRecord& next, int advances) {
    if (next.currentAdvanceCount > advances) {
        next.advances = next.currentAdvanceCount - advances;
    } else {
        // Too few advances left: go round the strip so that it still ends on its last entry.
        const int strip = next.advanceReelStrip.size();
        // With a strip of 10 and 12 advances, extra is 8, the count becomes 20 and advances starts
        // at 9. The count is thus a multiple of the strip's length, so pull 20 is entry 10, the
        // last one. The strip must not be empty.
        const int extra = strip - Modulo(advances, strip);
        next.currentAdvanceCount = advances + extra;
        next.advances = 1 + extra;
    }
    next.dontStop = false;
    for (int later = next.reelIndex + 1; later <= ReelCount(game); ++later) game.SpinnerState[later]->dontStop = true;
}

double LayoutSpinSpeed(Game& game) {
    const double speed = game.LYT.Number("SPINNER.SPEED");
    if (game.StageName() != "Bonus") return speed;
    // The first bonus spin runs at the plain speed. With a speed of 20 and an increment of 0.5,
    // the third runs at 21.
    return speed + (game.Stage->spinsPlayed() - 1) * game.LYT.Number("SPINNER.SPEED_BONUS_INCREMENT", 0);
}

// A record may count one symbol or several; with several, the first stands for them. An empty list
// fails here, while Symbols simply returns it.
int AnticipationHandler::Symbol() const {
    if (const int* const one = std::get_if<int>(&symbol)) return *one;
    const List<int>& many = std::get<List<int>>(symbol);
    if (many.empty()) Fail("the anticipation record counts no symbol");
    return many.front();
}

List<int> AnticipationHandler::Symbols() const {
    if (const int* const one = std::get_if<int>(&symbol)) return {*one};
    return std::get<List<int>>(symbol);
}

AnticipationHandler& MakeAnticipationHandler(Game& game, double spinSpeed) {
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    AnticipationHandler& record = *game.AnticipationHandler;
    record.threshold = game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD", 0);
    // Without a speed of its own, anticipation runs at the spin speed, so the next reel spins
    // longer but not slower.
    record.speed = game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.SPEED", spinSpeed);
    record.length = game.LYT.Number("SOUND.ANTICIPATION_LENGTH", 0);
    record.symbol = game.Stage->GetBonusSymbol();
    // Chooses as many advances as fill the sound's length at the anticipation speed, so both have
    // to be read before this line.
    record.advance = game.SpinnerConfig->CalculateAdvanceCount(record.length, 0, record.speed, false);
    // Read as a text: the typed layout would make "01110" a number.
    for (const char digit : LayoutScenes(game).GetSceneString("SPINNER.ANTICIPATION.SYMBOL", "SYMBOL_BY_REEL"))
        record.symbolByReel.push_back(std::string(1, digit));
    return record;
}

void SlowNextReel(Game& game, const SpinRecord& landed) {
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    SpinRecord& next = *game.SpinnerState[landed.reelIndex + 1];
    next.speed = anticipation.speed;
    // Whatever start movement the next reel was in is cut off, so it goes on advancing at the new
    // speed from the beginning of the spline.
    next.state = "Advance";
    next.splineIndex = 1;
    // StandardSpinDone looks for this flag together with the speed to tell that the landing reel
    // was slowed and may have to release the others.
    next.anticipating = true;
    SpinOnFor(game, next, anticipation.advance);
}

int SmartReelsSoFar(Game& game) {
    int smart = 0;
    for (const Ref<SpinRecord>& record : game.SpinnerState) smart += record && record->smartReel;
    return smart;
}

void AnnounceAnticipation(Game& game, const SpinRecord& landed, std::string_view sound) {
    StandardSpinner& spinner = Standard(game);
    const int reel = landed.reelIndex;
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    // Raised after the event, so its handlers still see the previous number. Only a smart landing
    // raises it.
    if (landed.smartReel) ++spinner.AnticipationNumber;
    // A duration of 0 is taken to mean that the stage lacks the numbered sound. At number 2,
    // "Anticipation2" plays if it has a length, and otherwise the plain name.
    const bool numbered = game.Stage->GetSoundDuration(Cat("Anticipation", spinner.AnticipationNumber)) != 0;
    game.Stage->PlaySound(numbered ? Cat(sound, spinner.AnticipationNumber) : std::string(sound));
}

void ReleaseByStartOffsets(Game& game, const SpinRecord& landed) {
    const int reel = landed.reelIndex;
    SpinnerConfig& config = *game.SpinnerConfig;
    // Must go from left to right: the first held reel is placed by its own count, and each one
    // after it by the advances just given to the reel before.
    for (int later = reel + 1; later <= ReelCount(game); ++later) {
        SpinRecord& record = *game.SpinnerState[later];
        // Positive where later reels have the lower start delay, as with 0 and -0.2, which give
        // 0.2. ReleaseHeldReels subtracts the other way round, so the two suit layouts with
        // opposite signs.
        const double gap = ReelStartDelay(game, reel) - ReelStartDelay(game, later);
        ReleaseAt(game, record,
                  later == reel + 1 ? record.currentAdvanceCount - config.CalculateAdvanceCount(gap, 0, record.speed, false)
                                    : game.SpinnerState[later - 1]->advances - config.CalculateAdvanceOffset(gap, 0, record.speed, false));
    }
    RestartAnticipationFade(game, reel);
}

void RestartAnticipationFade(Game& game, int reel) {
    // Clears the trigger of the reel before, the one that caused this reel to be slowed. For reel
    // 1 there is no such entry and Find gives null.
    if (bool* const trigger = game.AnticipationHandler->antiTrigger.Find(reel - 1)) *trigger = false;
    game.Reel->AnimateStartTimer.erase(reel);
    game.Reel->Fade = true;
    game.Reel->FadeStart.reset();
}

void ReleaseByStartDelays(Game& game, const SpinRecord& landed) {
    ReleaseHeldReels(game, landed);
    RestartAnticipationFade(game, landed.reelIndex);
}

void ReleaseHeldReels(Game& game, const SpinRecord& landed) {
    const int reel = landed.reelIndex;
    SpinnerConfig& config = *game.SpinnerConfig;
    for (int later = reel + 1; later <= game.SpinnerState.size(); ++later) {
        SpinRecord& record = *game.SpinnerState[later];
        const double gap = ReelStartDelay(game, later) - ReelStartDelay(game, reel);
        // Each reel is placed by its own count and its gap to the landed reel, independently of
        // its neighbours.
        ReleaseAt(game, record, record.currentAdvanceCount - config.CalculateAdvanceCount(gap, 0, record.speed, false));
    }
}

void ReleaseAt(Game& game, SpinRecord& record, int advances) {
    // The hold is lifted even for a reel that has landed, but its advances are then left alone so
    // that it does not move again.
    record.dontStop = false;
    if (record.state == "BounceDown" || record.state == "BounceUp" || record.state == "Done") return;  // landed already
    record.advances = advances;
    // As a slam does: the window's rows still to come, the first of them entering now.
    if (advances <= record.currentAdvanceCount - record.segCount) return;
    // With a count of 30 and 3 rows, 27 is the latest advance to resume from: a request for 29
    // would skip entries 27 and 28, which belong in the window.
    record.advances = record.currentAdvanceCount - record.segCount;
    SeedEnteringRow(game, record);
}

}  // namespace rw
