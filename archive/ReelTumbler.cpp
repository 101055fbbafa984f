// The older reel tumbler: each act's screen falls into place symbol by symbol under the layout's gravity. Every landing
// plays its reel's stop sound, and the first on a reel whose bonus symbols still make a bonus possible its bonus-stop sound,
// which ducks the underscore while it plays. The reel library moves and draws the records kept here.
#include "archive/ReelTumbler.h"

#include "archive/Library/Reel.h"
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Numbers.h"
#include "host/Mechanisms.h"
#include "host/MetaGame.h"
#include "host/Results.h"

namespace rw {
namespace {

// What the host's reel picture answers for a cell it has no symbol for.
constexpr int NoSymbol = 65535;

OlderTumblerState& StateOf(Game& game) {
    return game.Ext<OlderTumblerState>();
}

OlderReelTumbler& TumblerOf(Game& game) {
    return game.ReelTumbler->As<OlderReelTumbler>();
}

// Load makes an empty handler, so the dereference holds even before the first initialisation has
// filled in its settings.
AnticipationHandler& Smart(Game& game) {
    return *StateOf(game).SmartSoundHandler;
}

// The match is exact, capitals included, and a missing key reads as an empty direction, so on a
// tumbling stage the layout has to name one for every reel.
std::string Direction(const Game& game, int reel) {
    const std::string key = Cat("TUMBLER.DIRECTION.REEL", reel);
    const std::string direction(game.LYT.Text(key, ""));
    if (direction != "Down" && direction != "Up") Fail("the layout's {} is \"{}\": a reel tumbles \"Down\" or \"Up\"", key, direction);
    return direction;
}

// --- Initialisation ------------------------------------------------------------------------------------------------------

void InitSmartSoundHandler(OlderTumblerInit& self) {
    Game& game = self.game;
    OlderTumblerState& state = StateOf(game);
    // A re-initialisation keeps the handler and overwrites its settings. The picture and the flags
    // by reel are left alone here; SmartSoundHandlerStart renews those at each start.
    if (!state.SmartSoundHandler) state.SmartSoundHandler = game.Make<AnticipationHandler>();
    AnticipationHandler& record = *state.SmartSoundHandler;
    record.threshold = game.LYT.Int("TUMBLER.SMARTSOUND.SYMBOL.THRESHOLD", 0);
    record.Ext<LineTriggeredSmartSound>().lineTriggeredBonus = game.LYT.IsTrue("TUMBLER.SMARTSOUND.SYMBOL.LINE_TRIGGERED");
    record.symbol = game.Stage->GetBonusSymbol();
    record.symbolByReel.clear();
    // Each character becomes an entry of its own: "123" gives "1", "2" and "3", so a symbol
    // written with two digits cannot be named here.
    for (const char digit : LayoutScenes(game).GetSceneString("SPINNER.ANTICIPATION.SYMBOL", "SYMBOL_BY_REEL"))
        record.symbolByReel.push_back(std::string(1, digit));
}

// Symbols that gain no speed never land: the tumble would never end.
void InitTumblerState(OlderTumblerInit& self) {
    Game& game = self.game;
    OlderTumblerState& state = StateOf(game);
    const Tree& lyt = game.LYT;
    const std::optional<double> gravity = lyt.FindNumber("TUMBLER.GRAVITY");
    // Gravity has no default, unlike the delays and the bounce factor, which fall back to 0. The
    // negated comparison refuses NaN as well as 0 and negative numbers.
    if (!gravity || !(*gravity > 0))
        Fail("the layout's TUMBLER GRAVITY is {}: a tumble needs a gravity above 0", gravity ? NumberText(*gravity) : "missing");
    state.segDelay = lyt.Number("TUMBLER.SEGMENT_DELAY", 0);
    state.reels.clear();
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<TumbleReel> record = game.Make<TumbleReel>();
        record->reelIndex = reel;
        record->direction = Direction(game, reel);
        record->startDelay = lyt.Number(Cat("TUMBLER.START_DELAY.REEL", reel), 0);
        record->gravity = *gravity;
        record->bounceFactor = lyt.Number("TUMBLER.BOUNCE_FACTOR", 0);
        record->segCount = game.Stage->GetSegmentCount(reel);
        // Nothing falls on it yet: a refresh before the next start is taken at once.
        record->finished = true;
        state.reels.push_back(record);
    }
    // This comes after the loop because it sets the landing handler on the records that exist now.
    // Records made afresh have none until it has run.
    self.OnTumbleDone();
}

// A landing: the reel's stop sound, and once a tumble on a smart reel its bonus-stop sound, where line triggering asks
// whether an active payline runs through the bonus symbols of the reels so far.
void OnTumbleDone(TumbleReel& self, int) {
    Game& game = self.game;
    const int reel = self.reelIndex;
    GameStage& stage = *game.Stage;
    stage.PlaySound(Cat("ReelStop", reel), Cat("pan=", NumberText(OlderStopPan(game, reel, StateOf(game).reels.size()))));
    AnticipationHandler& smart = Smart(game);
    // smartReel marks a reel whose bonus stop has been dealt with in this tumble, so later symbols
    // landing on it play the reel's stop sound alone. TumblerStart clears it, so a continued
    // tumble may sound again.
    if (!smart.smartSound.ValueOr(reel, false) || self.smartReel) return;
    bool play = true;
    // The host's meta-game is required only where the layout asks for line triggering. Elsewhere
    // the first landing on a smart reel plays the sound without any question about paylines.
    if (smart.Ext<LineTriggeredSmartSound>().lineTriggeredBonus) {
        const int active = Require(game.host.metaGame, "the host's meta-game").GetActivePaylines();
        play = PaylineActive(stage.GetPaylines(), BonusPositions(smart, reel), active);
    }
    if (play) stage.PlaySound(Cat("BonusStop", reel));
    // Set even when no payline qualified: the question is asked once a tumble for each reel.
    // Update also reads the flag to run the reel's smart animation.
    self.smartReel = true;
}

void InitOnTumbleDone(OlderTumblerInit& self) {
    // The list holds the base record type because GetSpinnerState hands it to the reel library as
    // it is. InitTumblerState puts nothing but TumbleReel records in it, which the cast relies on.
    for (const Ref<SpinRecord>& record : StateOf(self.game).reels) record->As<TumbleReel>().onTumbleDone = OnTumbleDone;
}

void Initialise(OlderTumblerStart& self) {
    // A stage that does not tumble keeps its list of records empty, and its layout needs neither
    // gravity nor directions.
    if (!self.game.Utility().tumbling) return;
    OlderTumblerInit& init = self.init();
    init.SmartSoundHandler();
    init.TumblerState();
}

// --- Start ---------------------------------------------------------------------------------------------------------------

void DoFreshTumble(OlderTumblerStart& self) {
    Game& game = self.game;
    OlderTumblerState& state = StateOf(game);
    GameStage& stage = *game.Stage;
    const Act& act = game.CurrentAct();
    const double height = game.Settings2->symbolHeight;
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        if (!act.stops.Has(reel)) Fail("act {} of the {} stage has no stop for reel {}", game.Utility().CurrentAct, game.StageName(), reel);
        const int segments = stage.GetSegmentCount(reel), stops = stage.GetStopCount(reel);
        const List<double> delays = FreshTumbleDelays(record.direction == "Down", record.startDelay, segments, state.segDelay);
        // Stops count from 0 and reel positions from 1, and the window wraps round the strip's
        // end. With 30 stops and a stop of 29, segment 1 takes Modulo(29, 30) + 1 = 30 and segment
        // 2 takes Modulo(30, 30) + 1 = 1. Every symbol starts a whole window's height away, so the
        // delays alone set the symbols of a reel apart. The symbols are appended, so the list must
        // be empty beforehand.
        for (int segment = 1; segment <= segments; ++segment)
            record.symbols.push_back({.symbolNumber = stage.GetSymbolFromReel(reel, Modulo(act.stops[reel] + segment - 1, stops) + 1),
                                      .delay = delays[segment],
                                      .howFarAwayItIsNow = segments * height});
    }
}

void DoMoreTumble(OlderTumblerStart& self, const Grid<bool>& pops) {
    Game& game = self.game;
    OlderTumblerState& state = StateOf(game);
    GameStage& stage = *game.Stage;
    // The screen as the last tumble left it. TumblerStart writes the new symbols over
    // VisibleSymbols only after this method returns, so a surviving symbol can still be read at
    // its old row.
    const VisibleSymbolGrid shown = game.Utility().VisibleSymbols;
    const int act = game.Utility().CurrentAct;
    const double height = game.Settings2->symbolHeight;
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        const int segments = stage.GetSegmentCount(reel);
        record.symbols = List<FallingSymbol>::Filled(segments);
        for (const RefillCell& cell :
             ContinuedTumble(record.direction == "Down", record.startDelay, segments, pops.Find(reel), state.segDelay)) {
            FallingSymbol& symbol = record.symbols[cell.position];
            symbol.delay = cell.delay;
            // A symbol falls one symbol height for each gap: 2 gaps at a height of 100 make 200.
            // With no gap it is already in place, and is marked as bounced from the outset.
            symbol.howFarAwayItIsNow = cell.gaps * height;
            symbol.bounced = cell.gaps == 0;
            // A row above 0 is where a surviving symbol stood before; otherwise the cell is a new
            // one, and the host's picture of the current act fills it.
            if (cell.from > 0) {
                symbol.symbolNumber = shown[reel][cell.from];
                continue;
            }
            // A cell the host has no symbol for is reported and dropped in as the host answered.
            symbol.symbolNumber = stage.GetReelPicture(act, reel, cell.position);
            if (symbol.symbolNumber == NoSymbol) game.Print("invalid symbol returned from reel {} stop {}", reel, cell.position);
        }
    }
}

// Without pops the act's whole screen falls in from its stops; with them, the survivors drop and
// new symbols fill up. Both ways leave each record's symbols in window order, which the loop below
// relies on.
void TumblerStart(OlderTumblerStart& self, const Grid<bool>* pops) {
    Game& game = self.game;
    OlderTumblerState& state = StateOf(game);
    for (const Ref<SpinRecord>& record : state.reels) record->As<TumbleReel>().symbols.clear();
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
            // The grid takes the final symbols at once, while they are still falling, so that
            // SmartSoundHandlerStart can judge the finished screen before anything lands.
            column.Grow(segment) = record.symbols[segment].symbolNumber;
            record.symbols[segment].fallSpeed = 0;
        }
        record.lastUpdateTime = record.tumbleStartTime = now;
        // From here until the reels finish, Refresh puts a new layout off instead of replacing
        // records in motion.
        record.slammed = record.smartReel = record.finished = false;
    }
}

// Has to follow TumblerStart, since it copies the picture from the grid filled there. The flags
// start out false for each reel, so nothing carries over from the tumble before.
void SmartSoundHandlerStart(OlderTumblerStart& self) {
    Game& game = self.game;
    AnticipationHandler& record = Smart(game);
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const int reels = StateOf(game).reels.size();
    record.ReelPicture.clear();
    for (int reel = 1; reel <= reels; ++reel) record.ReelPicture.push_back(visible.ValueOr(reel));
    record.smartSound = List<bool>::Filled(reels, false);
    record.antiTrigger = List<bool>::Filled(reels, false);
}

// A layout that came while the reels tumbled is taken now, before the records are filled: a re-initialisation leaves them
// empty, which the spin state, still updating them, would show as empty reels.
void Start(OlderTumblerStart& self, const Grid<bool>* pops) {
    Game& game = self.game;
    if (std::exchange(TumblerOf(game).RefreshLayout, false)) self.OnFirstCall();
    self.TumblerStart(pops);
    self.SmartSoundHandlerStart();
    // Comes last, when the handler holds the new picture and cleared flags; OnTumbleDone later
    // reads smartSound from this same handler.
    game.IntelliSymbols->ProcessBySymbol(Smart(game));
}

void Refresh(Game& game, const EventArgs&) {
    if (!game.Utility().tumbling) return;
    OlderReelTumbler& tumbler = TumblerOf(game);
    // One unfinished reel is enough to postpone the whole refresh until the next Start. With no
    // records at all the loop finds nothing and the initialisation runs at once.
    for (const Ref<SpinRecord>& record : StateOf(game).reels)
        if (!record->As<TumbleReel>().finished) {
            tumbler.RefreshLayout = true;
            return;
        }
    tumbler.start().OnFirstCall();
}

// --- Motion --------------------------------------------------------------------------------------------------------------

bool Update(SpinnerUpdate& self) {
    Game& game = self.game;
    OlderTumblerState& state = StateOf(game);
    StageUtility& utility = game.Utility();
    Reel& library = *game.Reel;
    TumblingReel& reels = library.Ext<TumblingReel>();
    utility.timer = game.Now();
    // previousDone tells a reel's smart animation whether the reel before it has landed. The first
    // reel has none before it, so it starts as true.
    bool allDone = true, previousDone = true;
    const Column none;
    for (int reel = 1; reel <= state.reels.size(); ++reel) {
        TumbleReel& record = state.Reel(reel);
        // Records made again by a refresh hold nothing until the next start.
        if (record.symbols.empty()) {
            previousDone = true;
            // allDone is left as it was: if every record is empty, the update reports itself done
            // at once.
            continue;
        }
        // Called outside the && below, so that a reel still falling does not keep the later ones
        // from moving.
        const bool done = reels.Tumble(record);
        allDone = allDone && done;
        const Column* const found = utility.VisibleSymbols.Find(reel);
        const Column& column = found ? *found : none;
        {
            // The inner braces end this scope right after the column is drawn, before the smart
            // animation is.
            const ColumnDraw scope(library);
            reels.TumblerDraw(record, reel, column);
        }
        // A smart animation still running keeps the step going after the last symbol has landed.
        if (record.smartReel && (*library.DrawSmartAnimation)(record, column, previousDone)) allDone = false;
        previousDone = done;
    }
    if (utility.UnderscoreVoice) {
        const bool ducked = !allDone && TumblerOf(game).SmartSoundPlaying(state.reels.size());
        // The volume is set anew at each update, so it returns to 1 once the bonus-stop sounds end
        // or everything is done. A layout without the key does not duck at all.
        game.Stage->SetVoiceVolume(utility.UnderscoreVoice, ducked ? game.LYT.Number("SOUND.UNDERSCORE_DUCKING_SMART", 1) : 1);
    }
    return allDone;
}

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    TumblingReel& reels = game.Reel->Ext<TumblingReel>();
    for (const Ref<SpinRecord>& record : StateOf(game).reels) reels.TumblerSlam(record->As<TumbleReel>());
}

bool SmartSoundPlaying(OlderReelTumbler& self, int numReels) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (BonusStopPlaying(self.game, reel)) return true;
    return false;
}

// A tumbling stage's reel records are the tumbler's.
List<Ref<SpinRecord>>& GetSpinnerState(Previous<&Reel::GetSpinnerState> previous, Reel& self) {
    Game& game = self.game;
    // This is the live list, not a copy. InitTumblerState clears and refills it in place, so a
    // record taken from it earlier may no longer be the reel's current one after a refresh.
    return game.Utility().tumbling ? StateOf(game).reels : previous(self);
}

void Load(Game& game) {
    const Ref<OlderReelTumbler> tumbler = game.Make<OlderReelTumbler>();
    tumbler->SmartSoundPlaying = SmartSoundPlaying;

    const Ref<OlderTumblerStart> start = game.Make<OlderTumblerStart>();
    start->exec = Start;
    start->OnFirstCall = Initialise;
    start->TumblerStart = TumblerStart;
    start->SmartSoundHandlerStart = SmartSoundHandlerStart;
    start->DoFreshTumble = DoFreshTumble;
    start->DoMoreTumble = DoMoreTumble;
    start->Refresh = Refresh;
    const Ref<OlderTumblerInit> init = game.Make<OlderTumblerInit>();
    init->TumblerState = InitTumblerState;
    init->SmartSoundHandler = InitSmartSoundHandler;
    init->OnTumbleDone = InitOnTumbleDone;
    start->Init = init;
    tumbler->Start = start;

    const Ref<SpinnerUpdate> update = game.Make<SpinnerUpdate>();
    update->exec = Update;
    tumbler->Update = update;
    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    slam->exec = Slam;
    tumbler->Slam = slam;
    // TumblerOf casts this member back to the older type, so Start, Update and Refresh all depend
    // on its being set here.
    game.ReelTumbler = tumbler;
    StateOf(game).SmartSoundHandler = game.Make<AnticipationHandler>();

    game.Reel->GetSpinnerState.Wrap(GetSpinnerState);
    game.Event->Register("RefreshLayout", start->Refresh);
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
