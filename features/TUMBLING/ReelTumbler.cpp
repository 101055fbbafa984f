// The reel tumbler: each act's screen falls into place symbol by symbol, under gravity with one rebound. The first act of a
// spin drops in whole; each later one keeps the symbols that did not pop, lets them fall into the gaps, and drops new ones
// in above them. Bonus symbols that land while a bonus is still possible play their reel's bonus-stop sound.
#include <cstdint>
#include <vector>

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/CellSymbolMovie.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "features/TUMBLING/ReelStops.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

using namespace std::literals;

// What the host's reel picture answers for a cell it has no symbol for.
constexpr int InvalidPicture = 65535;

TumblerState& StateOf(Game& game) {
    return game.Ext<TumblerState>();
}

ReelTumbler& TumblerOf(Game& game) {
    return game.ReelTumbler->As<ReelTumbler>();
}

AnticipationHandler& Smart(Game& game) {
    return *StateOf(game).SmartSoundHandler;
}

SmartSounds& SmartOf(Game& game) {
    return Smart(game).Ext<SmartSounds>();
}

bool IsBonus(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, "Bonus");
}

double SmartSoundDelay(Game& game) {
    return game.LYT.Number("TUMBLER.SMART_SOUND_DELAY");
}

// --- Initialisation ------------------------------------------------------------------------------------------------------

void InitSmartSoundHandler(TumblerInit& self) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    if (!state.SmartSoundHandler) state.SmartSoundHandler = game.Make<AnticipationHandler>();
    AnticipationHandler& record = *state.SmartSoundHandler;
    SmartSounds& smart = record.Ext<SmartSounds>();
    record.threshold = game.LYT.Int("TUMBLER.SMARTSOUND.SYMBOL.THRESHOLD", 0);
    smart.lineTriggeredBonus = game.LYT.IsTrue("TUMBLER.SMARTSOUND.SYMBOL.LINE_TRIGGERED");
    record.symbol = game.Stage->GetBonusSymbol();
    const std::string byReel = LayoutScenes(game).GetSceneString("TUMBLER.SMARTSOUND.SYMBOL", "SYMBOL_BY_REEL");
    record.symbolByReel.clear();
    smart.smartSoundFinished.clear();
    for (const char digit : byReel) {
        record.symbolByReel.push_back(std::string(1, digit));
        smart.smartSoundFinished.push_back(false);
    }
}

void InitTumblerState(TumblerInit& self) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    const Tree& lyt = game.LYT;
    state.segDelay = lyt.Number("TUMBLER.SEGMENT_DELAY");
    state.reels.clear();
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<TumbleReel> record = game.Make<TumbleReel>();
        record->reelIndex = reel;
        record->direction = std::string(lyt.Text(Cat("TUMBLER.DIRECTION.REEL", reel)));
        if (record->direction != "Down" && record->direction != "Up")
            Fail("TUMBLER.DIRECTION.REEL{} is \"{}\": a reel tumbles \"Down\" or \"Up\"", reel, record->direction);
        record->startDelay = lyt.Number(Cat("TUMBLER.START_DELAY.REEL", reel));
        record->gravity = lyt.Number("TUMBLER.GRAVITY");
        record->bounceFactor = lyt.Number("TUMBLER.BOUNCE_FACTOR");
        // A fraction of the touchdown speed: a rebound beyond it may leave the screen and not be back in its cell at rest.
        if (!(record->bounceFactor >= 0 && record->bounceFactor <= 1))
            throw LayoutError("TUMBLER.BOUNCE_FACTOR",
                              fmt::format("layout value TUMBLER.BOUNCE_FACTOR is {}: a bounce keeps a share of the fall's speed, "
                                          "from 0 to 1",
                                          record->bounceFactor));
        record->segCount = game.Stage->GetSegmentCount(reel);
        // A reel with nothing falling has finished: a refresh before the next start takes effect at once.
        record->finished = true;
        state.reels.push_back(record);
    }
    state.ReelFinished = List<bool>::Filled(state.reels.size(), true);
}

// Each reel's reel-stop sound and its pan options, which only the layout and the count of reels decide: composed again
// after a write to the layout.
struct ReelStopSounds {
    std::uint64_t layoutWrites = 0;
    List<std::pair<std::string, std::string>> sounds;
};

const std::pair<std::string, std::string>& ReelStopSound(Game& game, int reel) {
    ReelStopSounds& kept = game.Ext<ReelStopSounds>();
    const int reels = StateOf(game).reels.size();
    if (kept.layoutWrites != Tree::Writes() || kept.sounds.size() != reels) {
        kept.layoutWrites = Tree::Writes();
        kept.sounds.clear();
        for (int k = 1; k <= reels; ++k) kept.sounds.push_back({Cat("ReelStop", k), Cat("pan=", NumberText(ReelStopPan(game, k)))});
    }
    return kept.sounds[reel];
}

// The landing of a symbol: a bonus-stop sound when the reel's turn has come, else the panned reel-stop sound.
void OnTumbleDone(TumbleReel& self, int segment) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    const int reel = self.reelIndex;
    const bool previousReady = reel == 1 || BonusesLanded(game, reel - 1);
    const bool smartSound = Smart(game).smartSound.ValueOr(reel, false);
    if (previousReady && smartSound && !TumblerOf(game).IsSmartReel(reel) && (!state.CheckSmartTimer || game.Now() > state.SmartTimer)) {
        TumblerOf(game).HandleSmartSoundsForReel(reel, segment);
        state.SmartTimer = game.Now() + SmartSoundDelay(game);
    } else {
        const auto& [sound, pan] = ReelStopSound(game, reel);
        game.Stage->PlaySound(sound, pan);
    }
    game.Event->Trigger("TumbleDone", reel, segment);
}

void InitOnTumbleDone(TumblerInit& self) {
    for (const Ref<SpinRecord>& record : StateOf(self.game).reels) record->As<TumbleReel>().onTumbleDone = OnTumbleDone;
}

void Initialise(TumblerStart& self) {
    if (!Tumbling(self.game)) return;
    TumblerInit& init = self.init();
    init.SmartSoundHandler();
    init.TumblerState();
    init.OnTumbleDone();
}

// --- Start ---------------------------------------------------------------------------------------------------------------

int GetSymbolForFreshTumble(TumblerStart& self, int reel, int segment, int topStop) {
    GameStage& stage = *self.game.Stage;
    return stage.GetSymbolFromReel(reel, Modulo(topStop + segment - 1, stage.GetStopCount(reel)) + 1);
}

int GetSymbolForMoreTumble(TumblerStart& self, int reel, int segment) {
    Game& game = self.game;
    return game.Stage->GetReelPicture(game.Utility().CurrentAct, reel, segment);
}

double GetDropHeight(TumblerStart& self) {
    return self.game.LYT.Number("TUMBLER.TUMBLE_HEIGHT_OFFSET");
}

bool StayingBonusWaits(TumblerStart& self, int reel) {
    return reel > 1 && !SmartOf(self.game).smartSoundFinished.ValueOr(reel - 1, false);
}

void OnRefillBonus(TumblerStart& self, int reel) {
    SmartSounds& smart = SmartOf(self.game);
    if (smart.smartSoundFinished.Has(reel)) smart.smartSoundFinished[reel] = false;
}

const DropRules PackDrop{
    .freshSymbol = [](TumblerStart& self, int reel, int segment,
                      int topStop) { return self.GetSymbolForFreshTumble(reel, segment, topStop); },
    .refillSymbol = [](TumblerStart& self, int reel, int segment) { return self.GetSymbolForMoreTumble(reel, segment); },
    .refillShownAs = nullptr,
    .dropHeight = [](TumblerStart& self) { return self.GetDropHeight(); },
    .stayingBonusWaits = [](TumblerStart& self, int reel) { return self.StayingBonusWaits(reel); },
    .onRefillBonus = [](TumblerStart& self, int reel) { self.OnRefillBonus(reel); },
    .refillClearsSmartSoundPlayed = false,
};

void DoFreshTumble(TumblerStart& self) {
    LayFreshDrop(self, PackDrop);
}

void DoMoreTumble(TumblerStart& self, const Grid<bool>& pops) {
    LayRefillDrop(self, pops, PackDrop);
}

void TumblerStartBody(TumblerStart& self, const Grid<bool>* pops) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    for (const Ref<SpinRecord>& record : state.reels) record->As<TumbleReel>().symbols.clear();
    state.retumble = pops != nullptr;
    if (pops) {
        game.Print("Continue tumbling");
        self.DoMoreTumble(*pops);
    } else {
        game.Print("Fresh Tumble");
        self.DoFreshTumble();
    }
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const double now = game.Now();
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        List<int>& column = visible.Grow(reel);
        for (int segment = 1; segment <= record.symbols.size(); ++segment) {
            column.Grow(segment) = record.symbols[segment].symbolNumber;
            record.symbols[segment].fallSpeed = 0;
        }
        record.lastUpdateTime = now;
        record.tumbleStartTime = now;
        record.smartReel = false;
        record.finished = false;
    }
    game.Event->Trigger("ReelTumblerStart");
}

void SmartSoundHandlerStart(TumblerStart& self) {
    Game& game = self.game;
    AnticipationHandler& record = Smart(game);
    SmartSounds& smart = record.Ext<SmartSounds>();
    record.ReelPicture.clear();
    record.smartSound.clear();
    record.antiTrigger.clear();
    smart.smartAnimFinished.clear();
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= StateOf(game).reels.size(); ++reel) {
        record.ReelPicture.push_back(visible.ValueOr(reel));
        record.smartSound.push_back(false);
        record.antiTrigger.push_back(false);
        smart.smartAnimFinished.push_back(false);
    }
}

void Start(TumblerStart& self, const Grid<bool>* pops) {
    self.TumblerStart(pops);
    self.SmartSoundHandlerStart();
    self.game.IntelliSymbols->ProcessBySymbol(Smart(self.game));
}

void Refresh(Game& game, const EventArgs&) {
    if (!Tumbling(game)) return;
    for (const Ref<SpinRecord>& record : StateOf(game).reels)
        if (!record->As<TumbleReel>().finished) {
            TumblerOf(game).RefreshLayout = true;
            return;
        }
    Initialise(TumblerOf(game).start());
}

// --- Motion --------------------------------------------------------------------------------------------------------------

// The library's step of a reel at `now`, the timer of the stage in play.
bool Step(Reel& self, TumbleReel& record, double now) {
    Game& game = self.game;
    const int reel = record.reelIndex;
    const double dt = now - record.lastUpdateTime.value_or(now);
    record.lastUpdateTime = now;
    record.calledOut = false;
    // The smart-sound records matter only to bonus symbols, which few cells show: they are looked up for those alone.
    const auto reelSmart = [&game, reel] { return Smart(game).smartSound.ValueOr(reel, false); };
    bool finished = true;
    for (int segment = 1; segment <= record.symbols.size(); ++segment) {
        FallingSymbol& symbol = record.symbols[segment];
        // A symbol at rest from the start has no wait: a reel without pops is finished in its first step.
        if (!symbol.bounced && now - record.tumbleStartTime <= symbol.delay) {
            finished = false;
            continue;
        }
        // At rest in its cell, it lands again in every frame, one of no time too. On its rebound it is in the air until it
        // drops below the cell: exactly at the cell it falls on.
        const bool resting = symbol.bounced && symbol.howFarAwayItIsNow == 0 && symbol.fallSpeed >= 0;
        // Once a frame, whatever the frame's length.
        symbol.fallSpeed += record.gravity;
        symbol.howFarAwayItIsNow -= symbol.fallSpeed * dt;
        const bool landed = symbol.howFarAwayItIsNow < 0 || (resting && symbol.howFarAwayItIsNow <= 0);
        if (!landed) {
            if (!symbol.slammed) finished = false;
            continue;
        }
        if (!symbol.bounced) {
            finished = false;
            symbol.bounced = true;
            symbol.fallSpeed = -symbol.fallSpeed * record.bounceFactor;
            record.calledOut = true;
            record.onTumbleDone(segment);
        } else {
            if (symbol.specialSmartDetected) {
                if (reelSmart()) {
                    record.calledOut = true;
                    symbol.specialSmartDetected = !TumblerOf(game).HandleSmartSoundsForReel(reel, segment);
                    symbol.waitForPrevReel = symbol.specialSmartDetected;
                } else {
                    symbol.specialSmartDetected = symbol.waitForPrevReel = false;
                }
            }
            if (symbol.specialSmartDetected ||
                (symbol.waitForPrevReel && (!SmartOf(game).smartAnimFinished.ValueOr(reel, false) || BonusStopPlaying(game, reel))))
                finished = false;
        }
        if (!symbol.slammed && symbol.normalBonus && reelSmart()) {
            const SmartSounds& smart = SmartOf(game);
            if (!smart.smartSoundFinished.ValueOr(reel, true)) {
                TumblerState& state = StateOf(game);
                const bool previousReady = reel == 1 || BonusesLanded(game, reel - 1) || smart.smartSoundFinished.ValueOr(reel - 1, false);
                if (previousReady && now > state.SmartTimer) {
                    record.calledOut = true;
                    TumblerOf(game).HandleSmartSoundsForReel(reel, segment);
                    game.Print("Play Smart Sound for Reel: {}", reel);
                    state.SmartTimer = now + SmartSoundDelay(game);
                } else {
                    finished = false;
                }
            }
        }
        symbol.howFarAwayItIsNow = 0;
    }
    record.finished = finished;
    return finished;
}

bool Tumble(Reel& self, TumbleReel& record) {
    return Step(self, record, self.game.Utility().timer);
}

List<Ref<SpinRecord>>& GetSpinnerState(Previous<&Reel::GetSpinnerState> previous, Reel& self);

// Whether GetReelRecord gives the tumbler's own records: while it asks the tumbler's GetSpinnerState, unwatched, in a
// tumbling stage. A column is then given its reel's record rather than ask the hooks for it.
bool GivesOwnRecords(Reel& self, const StageUtility& utility) {
    return utility.tumbling && GetsRecordsFromSpinnerState(self) && self.GetSpinnerState.IsPlain(&GetSpinnerState);
}

// GetReelRecord's answer for the reel while GivesOwnRecords holds.
const SpinRecord* OwnRecord(TumblerState& state, int reel) {
    const Ref<SpinRecord>* const record = state.reels.Find(reel);
    return record ? record->get() : nullptr;
}

// The reel's cells through its column, each drawn as far as its fall has still to go.
void DrawCells(Reel& self, TumbleReel& record, const Column& visible, ColumnCells& cells) {
    const std::optional<int> hidden = SmartMovieHidesBonus(self, record) ? std::optional(self.game.Stage->GetBonusSymbol()) : std::nullopt;
    const bool down = record.direction == "Down"sv;
    for (int segment = 1; segment <= visible.size(); ++segment)
        if (visible[segment] != hidden) cells.Draw(visible[segment], segment, FallOffset(record, down, segment), 0);
}

void TumblerDraw(Reel& self, TumbleReel& record, int, const Column& visible) {
    ColumnCells cells(self, record.reelIndex);
    DrawCells(self, record, visible, cells);
}

bool CanDraw(Previous<&SmartAnimation::CanDraw> previous, SmartAnimation& self, SpinRecord& record, int segment, bool previousReelDone);
double GetYOffset(Previous<&SmartAnimation::GetYOffset> previous, SmartAnimation& self, SpinRecord& record, int segment);
bool Draw(SmartAnimation& self, std::string_view intro, std::string_view loop, int reel, int segment, double x, double y);
void HandleNoSmartAnimation(Previous<&SmartAnimation::HandleNoSmartAnimation> previous, SmartAnimation& self, SpinRecord& record);

// Whether the layout has SPINNER.ANTICIPATION.SMART_MOVIE, and its INTRO text, without which naming a movie fails.
struct SmartMovieLayout {
    bool movies = false, intro = false;
};

// That layout, and by reel whether each symbol is a bonus symbol with a smart intro or loop on the symbol surface, as the
// library's smart animation finds them: `update.Ext<KeptSmartMovies>()`.
struct KeptSmartMovies {
    KeptLayout<SmartMovieLayout> layout;
    std::vector<KeptSymbolMovies> reels;
};

// Whether the library's smart animation of the reel would find no movie, and so only hand the reel to
// HandleNoSmartAnimation: with no progressive symbol landed, under the library's members and the pack's wrappers, unwatched,
// in a tumbling stage whose symbols are the stage's own, while the layout has no smart movies or no symbol that the reel
// shows is a bonus symbol with an intro or loop. The wrappers then neither draw nor call out.
bool FindsNoSmartMovie(TumblerUpdate& self, SmartAnimation& smart, TumbleReel& record, const Column& visible) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    // The pack's Draw looks for the movies on the stage, the library on the symbol surface: they must be one.
    Surface& surface = SymbolSurface(game);
    if (!game.ProgressiveReplacedSymbols.empty() || !NamesSmartMoviesAsLibrary(smart) || !smart.CanDraw.IsPlain(&CanDraw) ||
        !smart.GetYOffset.IsPlain(&GetYOffset) || !smart.Draw.IsPlain(&Draw) || !AsksEvaluatorForSymbolTypes(stage) || !Tumbling(game) ||
        &surface != &stage || visible.size() > record.symbols.size() || record.reelIndex < 0)
        return false;
    KeptSmartMovies& known = self.Ext<KeptSmartMovies>();
    const SmartMovieLayout& layout = known.layout.Of([&game] {
        const Tree& lyt = game.LYT;
        return SmartMovieLayout{.movies = lyt.Has("SPINNER.ANTICIPATION.SMART_MOVIE"),
                                .intro = lyt.FindText("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO").has_value()};
    });
    // Without smart movies the library only hands the reel on; without an intro its naming fails, at a cell it lets through.
    if (!layout.movies) return true;
    if (!layout.intro) return false;
    std::vector<KeptSymbolMovies>& reels = known.reels;
    if (std::size_t(record.reelIndex) >= reels.size()) reels.resize(record.reelIndex + 1);
    KeptSymbolMovies& kept = reels[record.reelIndex];
    if (!kept.Hold(game)) return false;
    for (const int symbol : visible) {
        if (symbol < 0) return false;
        const std::string* const movie = kept.Of(symbol, [&]() -> std::optional<std::string> {
            if (stage.GetBasicSymbolType(symbol) != stage.GetBonusSymbol()) return std::nullopt;
            std::string intro = smart.GetSmartIntroMovie(symbol, record);
            if (surface.MovieExists(intro)) return intro;
            std::string loop = smart.GetSmartLoopMovie(symbol, record);
            if (surface.MovieExists(loop)) return loop;
            return std::nullopt;
        });
        if (movie) return false;
    }
    return true;
}

// The smart animation of a smart reel in this frame, which the tumbler draws itself; true while the tumble waits for it.
bool DrawReelSmartAnimation(TumblerUpdate& self, int reel, bool previousReelDone) {
    Game& game = self.game;
    const Column none;
    const Column* const column = game.Utility().VisibleSymbols.Find(reel);
    TumbleReel& record = StateOf(game).Reel(reel);
    SmartAnimation& smart = *game.Reel->DrawSmartAnimation;
    if (FindsNoSmartMovie(self, smart, record, column ? *column : none)) {
        // The pack's own handler only marks the reel.
        if (!smart.HandleNoSmartAnimation.IsPlain(&HandleNoSmartAnimation)) record.calledOut = true;
        smart.HandleNoSmartAnimation(record);
        return false;
    }
    record.calledOut = true;
    return smart(record, column ? *column : none, previousReelDone);
}

bool Update(TumblerUpdate& self) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    StageUtility& utility = game.Utility();
    TumblingReel& reels = game.Reel->Ext<TumblingReel>();
    utility.timer = game.Now();
    bool allDone = true;
    state.ReelFinished.resize(state.reels.size());
    const Column none;
    // The column of the reel drawn last, moved on to the next reel: while the library's step and smart animation of a reel
    // call nothing out of the tumbler, nothing between can have changed what the columns share.
    std::optional<ColumnCells> cells;
    // Whether the tumbler gives the columns their records, asked with each fresh column: a moved one keeps the hooks' answer.
    bool ownRecords = false;
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        const bool ownTumble = reels.Tumble.IsPlain(&Tumble);
        state.ReelFinished[reel] = ownTumble ? Step(*game.Reel, record, utility.timer) : reels.Tumble(record);
        if (!ownTumble || record.calledOut) cells.reset();
        allDone = allDone && state.ReelFinished[reel];
        const Column* const column = utility.VisibleSymbols.Find(reel);
        // The library's drawing draws through the column; a layer's is given the scope of one.
        if (reels.TumblerDraw.IsPlain(&TumblerDraw)) {
            Reel& drawer = *game.Reel;
            if (!cells || !cells->MoveTo(record.reelIndex)) {
                cells.emplace(drawer, record.reelIndex);
                ownRecords = GivesOwnRecords(drawer, utility);
            }
            if (ownRecords) cells->Record(OwnRecord(state, record.reelIndex));
            DrawCells(drawer, record, column ? *column : none, *cells);
            if (!cells->DrawsStraight()) cells.reset();
        } else {
            cells.reset();
            const ColumnDraw scope(*game.Reel);
            reels.TumblerDraw(record, reel, column ? *column : none);
        }
        if (record.smartReel) {
            if (DrawReelSmartAnimation(self, reel, reel == 1 || state.ReelFinished[reel - 1])) allDone = false;
            if (record.calledOut) cells.reset();
        }
    }
    if (utility.UnderscoreVoice) {
        const bool ducked = !allDone && TumblerOf(game).SmartSoundPlaying(state.reels.size());
        game.UnderscoreMusic->SetUnderscoreVolume(ducked ? game.LYT.Number("SOUND.UNDERSCORE_DUCKING_SMART") : 1);
    }
    ReelTumbler& tumbler = TumblerOf(game);
    if (allDone && tumbler.RefreshLayout) {
        tumbler.RefreshLayout = false;
        Initialise(tumbler.start());
    }
    return allDone;
}

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    for (const Ref<SpinRecord>& record : StateOf(game).reels) game.Reel->Ext<TumblingReel>().TumblerSlam(record->As<TumbleReel>());
}

// --- Smart sounds --------------------------------------------------------------------------------------------------------

bool SmartSoundPlaying(ReelTumbler& self, int numReels) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (BonusStopPlaying(self.game, reel)) return true;
    return false;
}

}  // namespace

bool SmartMovieHidesBonus(Reel& reels, TumbleReel& record) {
    Game& game = reels.game;
    return record.smartReel && record.finished && StateOf(game).SmartSoundPlayed &&
           game.LYT.IsTrue("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS");
}

void DrawFallingSymbol(Reel& reels, const TumbleReel& record, int segment, int symbol) {
    reels.DrawSymbol(symbol, record.reelIndex, segment, 0, FallOffset(record, record.direction == "Down"sv, segment), 0);
}

void LayFreshDrop(TumblerStart& self, const DropRules& rules) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    SmartSounds& smart = SmartOf(game);
    state.SmartSoundPlayed = false;
    state.SmartReelSegments.clear();
    state.CheckSmartTimer = false;
    state.SmartTimer = 0;
    const Act& act = game.CurrentAct();
    const double height = game.Settings2->symbolHeight;
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        state.SmartReelSegments.Grow(reel).clear();
        if (smart.smartSoundFinished.Has(reel)) smart.smartSoundFinished[reel] = false;
        if (!act.stops.Has(reel))
            Fail("act {} of the {} stage has no stops for reel {}", game.Utility().CurrentAct, game.StageName(), reel);
        const int segments = game.Stage->GetSegmentCount(reel);
        const List<double> delays = FreshTumbleDelays(record.direction == "Down", record.startDelay, segments, state.segDelay);
        for (int segment = 1; segment <= segments; ++segment) {
            FallingSymbol& symbol = record.symbols.push_back({});
            symbol.symbolNumber = rules.freshSymbol(self, reel, segment, act.stops[reel]);
            symbol.howFarAwayItIsNow = segments * height + rules.dropHeight(self);
            symbol.delay = delays[segment];
            symbol.normalBonus = IsBonus(game, symbol.symbolNumber);
        }
    }
}

void LayRefillDrop(TumblerStart& self, const Grid<bool>& pops, const DropRules& rules) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    state.SmartReelSegments.clear();
    if (rules.refillClearsSmartSoundPlayed) state.SmartSoundPlayed = false;
    state.CheckSmartTimer = true;
    state.SmartTimer = 0;
    const VisibleSymbolGrid shown = game.Utility().VisibleSymbols;
    const double height = game.Settings2->symbolHeight;
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        List<int>& smartSegments = state.SmartReelSegments.Grow(reel);
        const int segments = game.Stage->GetSegmentCount(reel);
        record.symbols = List<FallingSymbol>::Filled(segments);
        for (const RefillCell& cell :
             ContinuedTumble(record.direction == "Down", record.startDelay, segments, pops.Find(reel), state.segDelay)) {
            FallingSymbol& symbol = record.symbols[cell.position];
            symbol.delay = cell.delay;
            if (cell.from > 0) {
                symbol.symbolNumber = shown[reel][cell.from];
                const bool bonus = IsBonus(game, symbol.symbolNumber);
                if (cell.gaps > 0) {
                    symbol.howFarAwayItIsNow = cell.gaps * height;
                    if (bonus) {
                        symbol.normalBonus = true;
                        smartSegments.push_back(cell.position);
                    }
                } else {
                    symbol.bounced = true;
                    if (bonus) {
                        symbol.specialSmartDetected = true;
                        symbol.waitForPrevReel = rules.stayingBonusWaits(self, reel);
                    }
                }
                continue;
            }
            // The host's answer for a cell it has no symbol for is reported, and drops in as it stands.
            symbol.symbolNumber = rules.refillSymbol(self, reel, cell.position);
            if (symbol.symbolNumber == InvalidPicture) game.Print("invalid symbol returned from reel {} stop {}", reel, cell.position);
            if (rules.refillShownAs) symbol.symbolNumber = rules.refillShownAs(self, reel, symbol.symbolNumber);
            symbol.howFarAwayItIsNow = cell.gaps * height + rules.dropHeight(self);
            if (IsBonus(game, symbol.symbolNumber)) {
                symbol.normalBonus = true;
                smartSegments.push_back(cell.position);
                if (rules.onRefillBonus) rules.onRefillBonus(self, reel);
            }
        }
    }
}

bool BonusesLanded(Game& game, int reel) {
    TumblerState& state = StateOf(game);
    const List<int>* const segments = state.SmartReelSegments.Find(reel);
    if (!segments || !state.reels.Has(reel)) return true;
    TumbleReel& record = state.Reel(reel);
    for (const int segment : *segments)
        if (const FallingSymbol* symbol = record.symbols.Find(segment); symbol && !symbol->bounced) return false;
    return true;
}

double ReelStopPan(Game& game, int reel) {
    const int reels = StateOf(game).reels.size();
    // One reel has no width to pan across.
    return game.LYT.IsTrue("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
}

namespace {

bool HandleSmartSoundsForReel(ReelTumbler& self, int reel, int segment) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    AnticipationHandler& record = Smart(game);
    SmartSounds& smart = record.Ext<SmartSounds>();
    TumbleReel& tumbleReel = state.Reel(reel);
    const FallingSymbol* const symbol = tumbleReel.symbols.Find(segment);
    bool played = false;
    const auto play = [&] {
        game.Stage->PlaySound(Cat("BonusStop", reel));
        played = true;
        state.SmartSoundPlayed = true;
    };
    if (!smart.smartSoundFinished.Has(reel)) return false;
    if (!smart.lineTriggeredBonus) {
        const bool previousFinished = reel == 1 || state.ReelFinished.ValueOr(reel - 1, false);
        if (symbol && (symbol->normalBonus || (symbol->specialSmartDetected && previousFinished)) && !smart.smartSoundFinished[reel]) {
            play();
            smart.smartSoundFinished[reel] = true;
        }
    } else if (record.ReelPicture.Has(reel) && record.ReelPicture[reel].ValueOr(segment, -1) == record.Symbol()) {
        const List<int> positions = BonusPositions(record, reel);
        const int active = Require(game.host.metaGame, "the host's meta-game").GetActivePaylines();
        if (PaylineActive(game.Stage->GetPaylines(), positions, active) && segment - 1 == positions[reel]) play();
        smart.smartSoundFinished[reel] = true;
    }
    if (played || smart.smartSoundFinished[reel]) tumbleReel.smartReel = true;
    return played || (record.smartSound.ValueOr(reel, false) && tumbleReel.smartReel);
}

bool IsSmartReel(ReelTumbler& self, int reel) {
    return StateOf(self.game).Reel(reel).smartReel;
}

// --- The reel library's members for tumbling stages ----------------------------------------------------------------------

List<Ref<SpinRecord>>& GetSpinnerState(Previous<&Reel::GetSpinnerState> previous, Reel& self) {
    Game& game = self.game;
    return Tumbling(game) ? StateOf(game).reels : previous(self);
}

void Reset(Previous<&ReelSlam::Reset> previous, ReelSlam& self) {
    if (!Tumbling(self.game)) previous(self);
}

bool CanDraw(Previous<&SmartAnimation::CanDraw> previous, SmartAnimation& self, SpinRecord& record, int segment, bool previousReelDone) {
    Game& game = self.game;
    if (!Tumbling(game)) return previous(self, record, segment, previousReelDone);
    const TumbleReel* const reel = record.TryAs<TumbleReel>();
    const FallingSymbol* const symbol = reel ? reel->symbols.Find(segment) : nullptr;
    return StateOf(game).SmartSoundPlayed && (!symbol || !symbol->waitForPrevReel || previousReelDone);
}

double GetYOffset(Previous<&SmartAnimation::GetYOffset> previous, SmartAnimation& self, SpinRecord& record, int segment) {
    if (const TumbleReel* reel = record.TryAs<TumbleReel>())
        if (const FallingSymbol* symbol = reel->symbols.Find(segment))
            return reel->direction == "Down"sv ? -symbol->howFarAwayItIsNow : symbol->howFarAwayItIsNow;
    return previous(self, record, segment);
}

void MarkAnimFinished(Game& game, int reel) {
    SmartSounds& smart = SmartOf(game);
    if (smart.smartAnimFinished.Has(reel)) smart.smartAnimFinished[reel] = true;
}

// Every stage's: in a tumbling stage the loop plays once and holds its last frame; without an intro, its end marks the reel.
bool Draw(SmartAnimation& self, std::string_view intro, std::string_view loop, int reel, int segment, double x, double y) {
    Game& game = self.game;
    const bool tumbling = Tumbling(game);
    Surface& surface = *game.Stage;
    const bool hasIntro = surface.MovieExists(intro), hasLoop = !loop.empty() && surface.MovieExists(loop);
    if (!hasIntro && !hasLoop) return true;
    Reel& reels = *game.Reel;
    if (hasIntro && reels.AnimateSymbol(reel, segment, intro, x, y)) return true;
    if (!tumbling) {
        // Once the intro is over only the loop plays, round and round.
        if (hasLoop && !reels.AnimateSymbol(reel, segment, loop, x, y)) surface.RewindMovie(loop);
        return false;
    }
    if (hasIntro) {
        MarkAnimFinished(game, reel);
        if (hasLoop) reels.AnimateSymbol(reel, segment, loop, x, y);
    } else if (hasLoop && !reels.AnimateSymbol(reel, segment, loop, x, y)) {
        MarkAnimFinished(game, reel);
        surface.RewindMovie(loop);
    }
    return false;
}

void HandleNoSmartAnimation(Previous<&SmartAnimation::HandleNoSmartAnimation> previous, SmartAnimation& self, SpinRecord& record) {
    if (Tumbling(self.game))
        MarkAnimFinished(self.game, record.reelIndex);
    else
        previous(self, record);
}

void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;

    const Ref<ReelTumbler> tumbler = game.Make<ReelTumbler>();
    tumbler->SmartSoundPlaying = SmartSoundPlaying;
    tumbler->HandleSmartSoundsForReel = HandleSmartSoundsForReel;
    tumbler->IsSmartReel = IsSmartReel;

    const Ref<TumblerStart> start = game.Make<TumblerStart>();
    start->exec = Start;
    start->OnFirstCall = Initialise;
    start->TumblerStart = TumblerStartBody;
    start->SmartSoundHandlerStart = SmartSoundHandlerStart;
    start->DoFreshTumble = DoFreshTumble;
    start->DoMoreTumble = DoMoreTumble;
    start->GetSymbolForFreshTumble = GetSymbolForFreshTumble;
    start->GetSymbolForMoreTumble = GetSymbolForMoreTumble;
    start->GetDropHeight = GetDropHeight;
    start->StayingBonusWaits = StayingBonusWaits;
    start->OnRefillBonus = OnRefillBonus;
    start->Refresh = Refresh;
    const Ref<TumblerInit> init = game.Make<TumblerInit>();
    init->TumblerState = InitTumblerState;
    init->SmartSoundHandler = InitSmartSoundHandler;
    init->OnTumbleDone = InitOnTumbleDone;
    start->Init = init;
    tumbler->Start = start;

    const Ref<TumblerUpdate> update = game.Make<TumblerUpdate>();
    update->exec = Update;
    // Kept for later layers; the tumbler draws the smart animations itself.
    update->DrawSmartAnimation = [](TumblerUpdate&, int, bool) { return false; };
    tumbler->Update = update;

    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    slam->exec = Slam;
    tumbler->Slam = slam;
    game.ReelTumbler = tumbler;
    game.Ext<TumblerState>().SmartSoundHandler = game.Make<AnticipationHandler>();

    Reel& reel = *game.Reel;
    TumblingReel& tumbling = reel.Ext<TumblingReel>();
    tumbling.Tumble = Tumble;
    tumbling.TumblerDraw = TumblerDraw;
    tumbling.TumblerSlam = SlamFallingSymbols;
    reel.GetSpinnerState.Wrap(GetSpinnerState);
    reel.Slam->Reset.Wrap(Reset);
    SmartAnimation& smart = *reel.DrawSmartAnimation;
    smart.CanDraw.Wrap(CanDraw);
    smart.GetYOffset.Wrap(GetYOffset);
    smart.Draw = Draw;
    smart.HandleNoSmartAnimation.Wrap(HandleNoSmartAnimation);
    reel.Configure();

    // The standard spinner leaves a tumbling stage's layout refresh to the tumbler.
    StandardStart& standard = game.StandardSpinner->start();
    game.Event->Unregister("RefreshLayout", standard.Refresh);
    standard.Refresh.Wrap([](Previous<&StandardStart::Refresh> previous, Game& self, const EventArgs& event) {
        if (!Tumbling(self)) previous(self, event);
    });
    game.Event->Register("RefreshLayout", standard.Refresh);
    game.Event->Register("RefreshLayout", start->Refresh);
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
