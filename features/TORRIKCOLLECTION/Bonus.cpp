// The torrik collection's bonus states and hooks: the queue "PreEasing", the fly-up "Easing", the major's "RespinUp" and
// "MajorTransform", the lit twins on the reels and in the panel, and the reset as the bonus ends.
#include <algorithm>

#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "core/Text.h"
#include "features/TORRIKCOLLECTION/TorrikCollection.h"

namespace rw {
namespace {

// A group counts as landed once its movies have held on the slots this long.
constexpr double LandedAfter = 1.5;
// What EndRespinUp adds to the free-spins meter for one presented major: a meter of 10 reads 13
// afterwards.
constexpr int SpinsPerMajor = 3;

// Keeps the order of what is left and drops every occurrence of a symbol in `done`, so a symbol
// listed twice goes in one call. An empty `done` leaves the list as it was.
void Remove(List<int>& list, const List<int>& done) {
    List<int> kept;
    for (const int symbol : list)
        if (!done.Contains(symbol)) kept.push_back(symbol);
    list = std::move(kept);
}

// Sorts through a std::vector and refills the list. The sort is stable, so symbols for which
// `less` holds neither way, such as two torriks of equal priority, stay in the order in which the
// act listed them. `less` must be a strict ordering.
template <class Less>
void SortBy(List<int>& list, Less less) {
    std::vector<int> sorted(list.begin(), list.end());
    std::stable_sort(sorted.begin(), sorted.end(), less);
    list.clear();
    for (const int symbol : sorted) list.push_back(symbol);
}

// The queue.

bool NeedEasingPresentation(PreEasing& self) {
    // An act without torrik fields has nothing to present. The other queue functions dereference
    // TorrikFields without this test, so PreEasing may run only on an act that has them.
    const TorrikAct* const fields = TorrikFields(self.game);
    if (!fields) return false;
    for (const int torrik : *fields->TorrikCollected)
        if (!TorrikRecord(self.game).TorriksDonePresentation.Contains(torrik)) return true;
    return false;
}

bool SortTorriks(PreEasing& self, int a, int b) {
    return TorrikPriority(self.game, a) < TorrikPriority(self.game, b);
}

bool SortMajorTransform(PreEasing& self, int a, int b) {
    return MajorPriority(self.game, a) < MajorPriority(self.game, b);
}

// Presented torriks leave the act's own list here, which is how the queue gets shorter from one
// pass to the next and how QueueFrame finds out that it is done.
void ClearTorrikEntryForFinishedPresentation(PreEasing& self) {
    Remove(*TorrikFields(self.game)->TorrikCollected, TorrikRecord(self.game).TorriksDonePresentation);
}

void ClearMajorEntryForFinishedPresentation(PreEasing& self) {
    Remove(*TorrikFields(self.game)->MajorTransform, TorrikRecord(self.game).MajorDonePresentation);
}

// Compares only the heads of the two lists. Lists count from 1, so both must hold an entry, and
// both must be sorted already for the heads to be the lowest priorities; SetUpGroup sees to both
// before it calls this.
bool CurrentTorrikPriorityMatchWithMajor(PreEasing& self) {
    const TorrikAct& fields = *TorrikFields(self.game);
    return MajorPriority(self.game, (*fields.MajorTransform)[1]) == TorrikPriority(self.game, (*fields.TorrikCollected)[1]);
}

// Takes the leading run of equal priorities as one group that flies up together. With sorted
// priorities 1, 1, 2 the first two torriks are pushed and the third waits for the next pass. The
// list must be sorted and not empty. The group is appended to, so it has to be empty beforehand;
// EasingFrame clears it when it ends.
void PushPresentationTorriks(PreEasing& self) {
    Game& game = self.game;
    const List<int>& collected = *TorrikFields(game)->TorrikCollected;
    List<int>& doing = TorrikRecord(game).TorriksDoingPresentation;
    doing.push_back(collected[1]);
    for (int place = 2; place <= collected.size(); ++place) {
        if (TorrikPriority(game, collected[place]) != TorrikPriority(game, collected[place - 1])) break;
        doing.push_back(collected[place]);
    }
}

int PushMajorTranformPresentation(PreEasing& self) {
    return (*TorrikFields(self.game)->MajorTransform)[1];
}

// The queue is entered again after each group, from Easing or MajorTransform. Only an entry from
// outside that loop may arm the retrigger, while the flag armed then lasts through the loop until
// CarryOn uses it. Arming the return to the main stage again does no harm, as it only sets the
// same flag.
void StartQueue(PreEasing& self, State* previous) {
    const Act& act = self.game.CurrentAct();
    if (act.nextStageKey == "Bonus" && !IsNamed(previous, "RespinUp") && !IsNamed(previous, "MajorTransform") &&
        !IsNamed(previous, "Easing"))
        self.retriggerPending = true;
    if (act.nextStageKey == "Main") self.returnToMainPending = true;
}

// Once the act's torriks are all presented: a pending retrigger is carried out without its transition state, then the
// bonus ends or goes on with the next free spin.
std::string CarryOn(PreEasing& self) {
    Game& game = self.game;
    Act& act = game.CurrentAct();
    // Copied before SwapStages runs, so that both lookups below start from the stage on which the
    // queue ended.
    const std::string stage(game.StageName());
    if (self.retriggerPending && act.nextStageKey) {
        game.Print("calling swap Stage");
        game.Slot->SwapStages();
        game.TransitionLookup(stage, *act.nextStageKey);
        game.BonusUtility->justRetriggered = false;
        // Cleared once carried out, so that a later pass of CarryOn doesn't swap the stages a
        // second time for the same retrigger.
        self.retriggerPending = false;
    }
    if (self.returnToMainPending && act.nextStageKey) {
        self.returnToMainPending = false;
        // The return to the main stage takes the place of a new bet: HandleTransition gives the
        // next state's name, and newBet isn't reached.
        return game.Utility().finishAct->HandleTransition(game.TransitionLookup(stage, *act.nextStageKey));
    }
    return (*game.Utility().newBet)();
}

// Prepares one pass of the queue: sorts what is left, picks the major that goes with the first
// group, if there is one, and rewinds the movies. It expects TorrikCollected to be not empty,
// which QueueFrame has checked.
void SetUpGroup(PreEasing& self) {
    Game& game = self.game;
    TorrikAct& fields = *TorrikFields(game);
    TorrikStage& record = TorrikRecord(game);
    Surface& symbols = SymbolSurface(game);
    SortBy(*fields.TorrikCollected, [&](int a, int b) { return self.SortTorriks(a, b); });
    // EasingFrame goes to RespinUp whenever a major is set, so one left from the group before
    // would be presented again after this group.
    record.MajorDoingPresentation.reset();
    if (fields.MajorTransform) {
        self.ClearMajorEntryForFinishedPresentation();
        SortBy(*fields.MajorTransform, [&](int a, int b) { return self.SortMajorTransform(a, b); });
        // A major waits for the torriks of its own priority. With torriks of priorities 1 and 2
        // and a major of priority 2, the first pass sets no major and Easing returns to the queue;
        // the second pass sets it and goes on through RespinUp and MajorTransform. The test for
        // empty must come first, as the match reads entry 1 of the list.
        if (!fields.MajorTransform->empty() && self.CurrentTorrikPriorityMatchWithMajor()) {
            const int major = self.PushMajorTranformPresentation();
            record.MajorDoingPresentation = major;
            // The names must be the ones that GetTransformMovie and GetRespinUpMovieName give, and
            // each movie is rewound on the surface that plays it: the symbols' for the transform,
            // the stage's for the respin movie.
            symbols.RewindMovie(Cat("MajorWild", major));
            game.Stage->RewindMovie(Cat("Trig", major));
        }
    }
    self.PushPresentationTorriks();
    for (const int torrik : record.TorriksDoingPresentation) {
        // EasingFrame skips a fly-up whose movie is done, so one that had already run to its end
        // must start over to be seen. These names must match GetFlyMovie and
        // GetTorrikTransformMovie.
        game.Stage->RewindMovie(Cat("Fly", torrik));
        symbols.RewindMovie(Cat("TorrikMov", torrik));
    }
    // The one clock of the whole group: both the flight in EasingUpdate and the landing by time in
    // EasingFrame count from here.
    record.EasingStartTime = game.Now();
}

// A state of a single frame: it goes on either to Easing with the next group or to whatever
// CarryOn names.
Ref<State> QueueFrame(State& state) {
    PreEasing& self = state.As<PreEasing>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    std::string next = "Easing";
    // Must come before the test for an empty list below, or the torriks just presented would be
    // set up as a group again.
    self.ClearTorrikEntryForFinishedPresentation();
    DimReelArea(game);
    if (TorrikFields(game)->TorrikCollected->empty())
        next = CarryOn(self);
    else
        SetUpGroup(self);
    return self.DeriveNextState(next);
}

// The fly-up.

std::string GetFlyMovie(Easing&, int torrik) {
    return Cat("Fly", torrik);
}

std::string GetTorrikTransformMovie(Easing&, int torrik) {
    return Cat("TorrikMov", torrik);
}

// Where a torrik's fly-up ends. The layout numbers the slots from 1, so with TORRIK_INDEX_START at
// 20, torrik 22 takes the tag ending in TORRIK_3. Each point is read from the layout once and then
// kept in TorrikGlobals.
host::Point Slot(Game& game, int torrik) {
    TorrikGlobals& globals = game.Ext<TorrikGlobals>();
    const auto found = globals.slots.find(torrik);
    if (found != globals.slots.end()) return found->second;
    const std::string tag = Cat("GAME_FEATURE.TORRIK_COLLECTION_CONFIG.TORRIK_", torrik - globals.TORRIK_INDEX_START + 1);
    return globals.slots[torrik] = ScenePoint(LayoutScenes(game), tag);
}

void StartEasing(Easing& self, State*) {
    Game& game = self.game;
    const TorrikStage& record = TorrikRecord(game);
    for (const int torrik : record.TorriksDoingPresentation) {
        game.Stage->PlaySound(self.GetFlyMovieSound(torrik));
        // Called only to fill the cache, so that the layout is read as the state starts and not
        // during the flight.
        Slot(game, torrik);
    }
    if (record.MajorDoingPresentation) game.Stage->PlaySound("RetriggerBell");
}

// Draws one fly-up at its place for this frame. The way from start to end takes 1 unit of game
// time, and the movie then holds on the slot; the result turns true once more than LandedAfter,
// 1.5, has passed.
bool EasingUpdate(Easing& self, std::string_view movie, double startX, double startY, double endX, double endY) {
    Game& game = self.game;
    // Without a start time the elapsed time is 0: the movie stands at its start and doesn't count
    // as landed.
    const double elapsed = game.Now() - TorrikRecord(game).EasingStartTime.value_or(game.Now());
    const auto along = [elapsed](double start, double end) {
        const double at = start + (end - start) * elapsed;
        // Stops at the end in either direction. From 100 to 300, an elapsed 0.5 gives 200; 1.2
        // would give 340, which lies outside the two points and on the end's side, so 300 is
        // returned. Equal start and end give that same value.
        return (at - start) * (at - end) > 0 && (end - start) * (at - end) > 0 ? end : at;
    };
    const double x = along(startX, endX), y = along(startY, endY);
    const AssetProperties scales = game.Symbol->GetAnimationProperties(movie);
    game.Stage->DrawMovie(movie, x, y, game.Layer("SymbolAnimation"), scales.scaleX, scales.scaleY);
    // Exact comparison of doubles works here because `along` returns the end value itself once the
    // movie is past it.
    return x == endX && y == endY && elapsed > LandedAfter;
}

void DimNonWinningSymbols(Easing& self) {
    DimReelArea(self.game);
}

// Plays the transform movie on each cell that shows a torrik of the group, and draws its fly-up
// from that cell. The state lasts as long as a transform movie still runs; the landing only
// decides when the torriks count as presented, which lights them in the panel.
Ref<State> EasingFrame(State& state) {
    Easing& self = state.As<Easing>();
    Game& game = self.game;
    TorrikStage& record = TorrikRecord(game);
    bool finished = true, landed = false, flying = false;
    if (game.LYT.IsSet("WINCYCLE.SHOW_DIM")) self.DimNonWinningSymbols();
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const Settings& settings = ActiveSettings(game);
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            for (const int torrik : record.TorriksDoingPresentation) {
                if (visible[reel][segment] != torrik) continue;
                if (game.Symbol->Animate(reel, segment, self.GetTorrikTransformMovie(torrik), false)) finished = false;
                const std::string fly = self.GetFlyMovie(torrik);
                if (game.Stage->MovieIsDone(fly)) continue;
                const CellPoint& cell = settings.Cell(reel, segment);
                const host::Point slot = Slot(game, torrik);
                // Each drawn cell overwrites the result of the one before. All share one start
                // time and one duration, so they land together and the last answer stands for the
                // group.
                landed = self.EasingUpdate(fly, cell.x, cell.y, slot.x, slot.y);
                flying = true;
            }
    // A group whose fly-ups have all ended, or that shows on no cell, lands by time, so that the queue never waits on it.
    if (!flying && game.Now() - record.EasingStartTime.value_or(0) > LandedAfter) landed = true;
    // A step that ends before its group has landed still presents it, once.
    if (landed || finished)
        for (const int torrik : record.TorriksDoingPresentation)
            if (!record.TorriksDonePresentation.Contains(torrik)) record.TorriksDonePresentation.push_back(torrik);
    std::string next = self.Name;
    if (finished) {
        // SwapStatics reads TorriksDoingPresentation to know which cells to light, so the event
        // has to come before the clear.
        game.Event->Trigger("EasingSwapStatics");
        record.TorriksDoingPresentation.clear();
        next = record.MajorDoingPresentation ? "RespinUp" : "PreEasing";
    }
    return EndFrame(self, next);
}

// The major.

std::string GetRespinUpMovieName(RespinUp&, int major) {
    return Cat("Trig", major);
}

std::string GetRespinUpMovieSound(RespinUp&, int major) {
    return Cat("CaptureM", major);
}

// The major that SetUpGroup chose. It stays set through RespinUp and MajorTransform; entering
// either without one is an error.
int Major(Game& game) {
    const std::optional<int>& major = TorrikRecord(game).MajorDoingPresentation;
    if (!major) Fail("the torrik presentation has no major to present");
    return *major;
}

void StartRespinUp(RespinUp& self, State*) {
    Game& game = self.game;
    game.SystemText->Update->FGAwarded();
    self.finished = false;
    game.Stage->PlaySound(self.GetRespinUpMovieSound(Major(game)));
}

Ref<State> RespinUpFrame(State& state) {
    RespinUp& self = state.As<RespinUp>();
    Game& game = self.game;
    DimReelArea(game);
    // DrawMovie's result is true while the movie still runs, so the state ends with the first
    // frame in which it doesn't.
    self.finished = !game.Stage->DrawMovie(self.GetRespinUpMovieName(Major(game)), 0, 0, TransitionLayer(game, "Retrigger"), 1, 1);
    return EndFrame(self, self.finished ? "MajorTransform" : self.Name);
}

// Done as the state ends and not in its frames, so the spins are added once for each major and
// appear after the movie.
void EndRespinUp(RespinUp& self, State*) {
    self.game.BonusUtility->totalFreeSpinsMeter += SpinsPerMajor;
}

std::string GetTransformMovie(MajorTransform&, int major) {
    return Cat("MajorWild", major);
}

std::string GetTransformMovieSound(MajorTransform&, int major) {
    return Cat("MajorTransform", major);
}

void StartTransform(MajorTransform& self, State*) {
    self.game.Stage->PlaySound(self.GetTransformMovieSound(Major(self.game)));
}

// Majors on the first reel stay as they are.
Ref<State> TransformFrame(State& state) {
    MajorTransform& self = state.As<MajorTransform>();
    Game& game = self.game;
    DimReelArea(game);
    const int major = Major(game);
    bool finished = true;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    // The start at reel 2 has to agree with SwapStaticsMajor and with the reelIndex test in
    // PullLitSymbol, or majors would be lit without their movie or play it without being lit. If
    // no cell shows the major, the state ends in its first frame.
    for (int reel = 2; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (visible[reel][segment] == major && game.Symbol->Animate(reel, segment, self.GetTransformMovie(major), false))
                finished = false;
    std::string next = self.Name;
    if (finished) {
        game.Event->Trigger("EasingSwapStaticsMajor");
        // From here on the queue drops this major, the panel shows it lit, and PullLitSymbol
        // lights it as it spins in.
        TorrikRecord(game).MajorDonePresentation.push_back(major);
        next = "PreEasing";
    }
    return EndFrame(self, next);
}

// The lit twins.

void SwapCell(Game& game, int reel, int segment, int symbol) {
    // The grid and the cell's attributes change together; UpdateSymbol comes second so that it
    // finds the new symbol in place.
    game.Utility().VisibleSymbols[reel][segment] = symbol;
    game.VisibleSymbolAttr->UpdateSymbol(reel, segment);
}

void SwapStatics(Game& game, const EventArgs&) {
    const List<int>& group = TorrikRecord(game).TorriksDoingPresentation;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (const int symbol = visible[reel][segment]; group.Contains(symbol))
                SwapCell(game, reel, segment, TwinOf(game, symbol, "Torriks", "TorrikUp"));
}

void SwapStaticsMajor(Game& game, const EventArgs&) {
    const std::optional<int> major = TorrikRecord(game).MajorDoingPresentation;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    // An unset major equals no symbol, so nothing is swapped then and `*major` is read only when
    // it is set.
    for (int reel = 2; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (visible[reel][segment] == major) SwapCell(game, reel, segment, TwinOf(game, *major, "TorrikMajor", "MajorUp"));
}

void SwapBackWilds(Game& game, const EventArgs&) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            const int shown = visible[reel][segment];
            // Relies on TwinOf giving back a symbol that isn't in the group it is asked about: a
            // lit torrik turns plain in the inner call and passes the outer one, a lit major the
            // other way round, and other symbols come out unchanged and are skipped.
            const int plain = TwinOf(game, TwinOf(game, shown, "TorrikUp", "Torriks"), "MajorUp", "TorrikMajor");
            if (plain != shown) SwapCell(game, reel, segment, plain);
        }
    TorrikStage& record = TorrikRecord(game);
    // With the records empty the panel goes dark, PullLitSymbol stops lighting symbols, and the
    // next bonus presents its torriks from the beginning.
    record.TorriksDonePresentation.clear();
    record.MajorDonePresentation.clear();
    record.TorriksDoingPresentation.clear();
    record.MajorDoingPresentation.reset();
}

void RaiseSwapBack(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    // The swap runs first, so the cells are turned back in the grid that is current after it.
    // CarryOn's retrigger calls the swap on Slot and not this hook, so the collected torriks stay
    // lit through it.
    previous(self);
    self.game.Event->Trigger("SwapBackWilds");
}

// Symbols that spin in during the rest of the bonus come lit.
PulledSymbol PullLitSymbol(Previous<&Reel::PullNewSymbol> previous, Reel& self, SpinRecord& spin) {
    // The pull runs on every stage, since the reel needs its next symbol either way; only the
    // symbol handed back is changed.
    const int symbol = previous(self, spin);
    Game& game = self.game;
    if (game.StageName() != "Bonus") return symbol;
    const TorrikStage& record = TorrikRecord(game);
    if (record.TorriksDonePresentation.Contains(symbol)) return TwinOf(game, symbol, "Torriks", "TorrikUp");
    if (spin.reelIndex > 1 && record.MajorDonePresentation.Contains(symbol)) return TwinOf(game, symbol, "TorrikMajor", "MajorUp");
    return symbol;
}

// Names this render both where Load hooks it in and where RenderPanel looks up its parent; the two
// must use the same id.
constexpr std::string_view RenderId = "TORRIKCOLLECTION.CommonRender";

void RenderPanel(CommonRender& self) {
    // The render that this one extends runs first, then the lit panel art is added.
    self.Parent(RenderId).CallFor(self);
    Game& game = self.game;
    const TorrikStage& record = TorrikRecord(game);
    // A layout without a "litStatics" layer gets the art on the symbol animation layer.
    const int layer = game.LayerOr("litStatics", game.Layer("SymbolAnimation"));
    for (const int torrik : record.TorriksDonePresentation)
        game.Stage->DrawSprite(Cat("TorrikTop", torrik), 0, 0, layer, std::nullopt, nullptr, 1, 1);
    for (const int major : record.MajorDonePresentation)
        game.Stage->DrawSprite(Cat("Lit", game.Stage->GetSymbolName(major)), 0, 0, layer, std::nullopt, nullptr, 1, 1);
}

// The names given here are the ones that the frame functions return as the next state and that
// StartQueue tests, so renaming a state means changing those too.
void AddStates(Game& game) {
    const Ref<PreEasing> queue = game.Make<PreEasing>("PreEasing");
    queue->exec = QueueFrame;
    queue->OnStateStart = StartQueue;
    queue->NeedEasingPresentation = NeedEasingPresentation;
    queue->SortTorriks = SortTorriks;
    queue->SortMajorTransform = SortMajorTransform;
    queue->ClearTorrikEntryForFinishedPresentation = ClearTorrikEntryForFinishedPresentation;
    queue->ClearMajorEntryForFinishedPresentation = ClearMajorEntryForFinishedPresentation;
    queue->CurrentTorrikPriorityMatchWithMajor = CurrentTorrikPriorityMatchWithMajor;
    queue->PushPresentationTorriks = PushPresentationTorriks;
    queue->PushMajorTranformPresentation = PushMajorTranformPresentation;
    game.BonusStates.Add(queue);

    const Ref<Easing> easing = game.Make<Easing>("Easing");
    easing->exec = EasingFrame;
    easing->OnStateStart = StartEasing;
    easing->GetFlyMovie = GetFlyMovie;
    // The fly-up's sound has the same name as its movie, so one function serves both hooks.
    easing->GetFlyMovieSound = GetFlyMovie;
    easing->GetTorrikTransformMovie = GetTorrikTransformMovie;
    easing->EasingUpdate = EasingUpdate;
    easing->DimNonWinningSymbols = DimNonWinningSymbols;
    game.BonusStates.Add(easing);

    const Ref<RespinUp> respinUp = game.Make<RespinUp>("RespinUp");
    respinUp->exec = RespinUpFrame;
    respinUp->OnStateStart = StartRespinUp;
    respinUp->OnStateEnd = EndRespinUp;
    respinUp->GetRespinUpMovieName = GetRespinUpMovieName;
    respinUp->GetRespinUpMovieSound = GetRespinUpMovieSound;
    game.BonusStates.Add(respinUp);

    const Ref<MajorTransform> transform = game.Make<MajorTransform>("MajorTransform");
    transform->exec = TransformFrame;
    transform->OnStateStart = StartTransform;
    transform->GetTransformMovie = GetTransformMovie;
    transform->GetTransformMovieSound = GetTransformMovieSound;
    game.BonusStates.Add(transform);
}

void Load(Game& game) {
    // A game without a bonus gets none of this: no states, events or wrapped hooks.
    if (!game.BonusUtility) return;
    // Slot subtracts this number to find a torrik's tag, so it is read before any state can run.
    game.Ext<TorrikGlobals>().TORRIK_INDEX_START =
        LayoutScenes(game).GetSceneInt("GAME_FEATURE.TORRIK_COLLECTION_CONFIG", "TORRIK_INDEX_START");
    AddStates(game);
    EventBus& events = *game.Event;
    // The events are created before handlers are registered for them.
    for (const std::string_view event : {"EasingSwapStatics", "EasingSwapStaticsMajor", "SwapBackWilds"}) events.New(event);
    events.Register("EasingSwapStatics", SwapStatics);
    events.Register("EasingSwapStaticsMajor", SwapStaticsMajor);
    events.Register("SwapBackWilds", SwapBackWilds);

    const Ref<CommonRender> render = extendWithId(game.BonusUtility->CommonRender, RenderId);
    render->exec = RenderPanel;
    game.BonusUtility->CommonRender = render;
    game.Reel->PullNewSymbol.Wrap(PullLitSymbol);
    // A game may lack either transition, or have a state of another kind under the name; those are
    // passed over.
    for (const std::string_view name : {"Mathscreen", "BonusComplete"})
        if (const Ref<State> found = game.TransitionStates.Find(name))
            if (TransitionState* const transition = found->TryAs<TransitionState>()) transition->SwapStages.Wrap(RaiseSwapBack);
    if (EqualIgnoringCase(game.Platform->folder, "Mobile")) game.Platform->Overloads["Bonus"].push_back("BonusStates/BonusRespinUp");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
