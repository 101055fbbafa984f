// The exploding-wilds state: an activator on its cell plays the block's explosion, the eight cells around it become the wild,
// and the block's win movie starts.
#include "features/EXPLODINGWILDS/ExplodingWilds.h"

#include <algorithm>
#include <cstdlib>

#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

// Only the scenes lookups in Load use this path. Setup and OnStateStart read the same settings
// block through Config, whose path starts with FEATURE instead.
constexpr std::string_view Tag = "GAME_FEATURE.EXPLODING_WILDS_CONFIG";

const Tree& Config(Game& game) {
    return game.LYT.Find("FEATURE.EXPLODING_WILDS_CONFIG");
}

// The eight cells around the activator.
template <class Visit>
void ForEachNeighbour(const ExplodingWilds& self, Visit visit) {
    // No bounds are checked here; callers rely on CheckPosition having passed in EntryCondition.
    // With the activator at reel 3, segment 2, the visits run over reels 2 to 4 and segments 1 to
    // 3 and leave out (3, 2).
    for (int reel = self.ActivatorPosition.reel - 1; reel <= self.ActivatorPosition.reel + 1; ++reel)
        for (int segment = self.ActivatorPosition.segment - 1; segment <= self.ActivatorPosition.segment + 1; ++segment)
            if (reel != self.ActivatorPosition.reel || segment != self.ActivatorPosition.segment) visit(reel, segment);
}

// Runs once at load, before any stage is asked for its size. A missing ACTIVATOR_REEL or
// ACTIVATOR_SEGMENT becomes 0 here and is refused only at the first EntryCondition, by
// CheckPosition.
void Setup(ExplodingWilds& self) {
    const Tree& config = Config(self.game);
    self.ActivatorPosition = {config.Int("ACTIVATOR_REEL", 0), config.Int("ACTIVATOR_SEGMENT", 0)};
    self.TriggerAttr = config.Text("ACTIVATOR_ATTR", "");
    self.WildAttr = config.Text("CONVERTED_ATTR", "");
    self.HideStatics = config.IsTrue("HIDE_STATICS");
    self.AnimateAffected = config.IsTrue("ANIMATE_AFFECTED");
    self.ExplodeMovie = config.Text("EXPLODE_MOVIE", "");
    self.ExplodeSound = config.Text("EXPLODE_SOUND", "");
    self.AnimateMovie = config.Text("ANIMATE_MOVIE", "");
    self.AffectedMovie = config.Text("AFFECTED_MOVIE", "");
}

// The block needs a neighbour on every side of the activator.
void CheckPosition(ExplodingWilds& self) {
    GameStage& stage = *self.game.Stage;
    const auto [reel, segment] = self.ActivatorPosition;
    // Reels and segments count from 1, so the first and last of each are out. On five reels of
    // three segments, reels 2 to 4 pass, and only segment 2.
    if (reel < 2 || reel >= stage.GetReelCount() || segment < 2 || segment >= stage.GetSegmentCount(reel))
        Fail(
            "FEATURE.EXPLODING_WILDS_CONFIG places the activator at reel {} (ACTIVATOR_REEL), segment {} (ACTIVATOR_SEGMENT), "
            "which has no neighbour on some side",
            reel, segment);
}

// True when the symbol on the activator's cell carries TriggerAttr. The position is checked first
// on each call, since it indexes VisibleSymbols directly below.
bool EntryCondition(ExplodingWilds& self, std::string_view) {
    Game& game = self.game;
    CheckPosition(self);
    const int symbol = game.Utility().VisibleSymbols[self.ActivatorPosition.reel][self.ActivatorPosition.segment];
    const bool matches = game.Symbol->Attr(symbol, self.TriggerAttr);
    if (self.DebugHelp) {
        game.Print("Symbol at location [{}][{}]: {}", self.ActivatorPosition.reel, self.ActivatorPosition.segment, symbol);
        game.Print("Trigger Name: {}", self.TriggerAttr);
        game.Print("Trigger Symbol: {}",
                   Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), self.TriggerAttr, 0));
        game.Print("Symbol Matches? {}", matches);
    }
    return matches;
}

// Frame asks MovieIsDone before it draws, so the explosion is rewound here; one that had ended on
// an earlier spin would otherwise count as over in the first frame.
void OnStateStart(ExplodingWilds& self, State*) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    surface.RewindMovie(self.ExplodeMovie);
    surface.RewindMovie(self.AnimateMovie);
    surface.RewindMovie(self.AffectedMovie);
    surface.PlaySound(self.ExplodeSound);
    // All nine cells are hidden, the activator too. SHOW_ACTIVATOR brings back the centre and has
    // no effect without HIDE_STATICS. The hiding lasts until UpdateSymbolTables shows everything
    // again.
    if (self.HideStatics) {
        for (int reel = self.ActivatorPosition.reel - 1; reel <= self.ActivatorPosition.reel + 1; ++reel)
            for (int segment = self.ActivatorPosition.segment - 1; segment <= self.ActivatorPosition.segment + 1; ++segment)
                game.VisibleSymbolAttr->Hide(reel, segment);
        if (Config(game).IsTrue("SHOW_ACTIVATOR"))
            game.VisibleSymbolAttr->Show(self.ActivatorPosition.reel, self.ActivatorPosition.segment);
    }
    self.WildIndex = Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), self.WildAttr, 0);
}

// Turns the eight neighbours into WildIndex, which OnStateStart must have fetched before. The
// activator keeps its own symbol.
void UpdateSymbolTables(ExplodingWilds& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const std::string name = game.Stage->GetSymbolName(self.WildIndex);
    ForEachNeighbour(self, [&](int reel, int segment) {
        utility.VisibleSymbols[reel][segment] = self.WildIndex;
        // The grid cell holds the index and the name side by side, so both change together with
        // VisibleSymbols; otherwise readers of the two tables would see different symbols.
        cells[reel][segment].index = self.WildIndex;
        cells[reel][segment].name = name;
    });
    game.VisibleSymbolAttr->ShowAll();
}

// Stays in this state by returning its own name until the explosion ends, is missing or is cut
// short by a spin press. All three ways lead through the same closing steps, so the neighbours
// become wild even when the player skips the movie.
Ref<State> Frame(State& state) {
    ExplodingWilds& self = state.As<ExplodingWilds>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();

    const ExplodingWilds::Cell corner = self.TopLeft();
    bool done = SymbolSurface(game).MovieIsDone(self.ExplodeMovie);
    if (!done) {
        // The neighbours' results are ignored: only the explosion, drawn once from the top-left
        // cell, decides how long the state lasts.
        if (self.AnimateAffected)
            ForEachNeighbour(self, [&](int reel, int segment) { ExplodingWildsAnimate(game, reel, segment, self.AffectedMovie); });
        // A missing explosion is over at once.
        done = !game.Symbol->Animate(corner.reel, corner.segment, self.ExplodeMovie);
    }
    if (PressedSpin(game)) done = true;
    if (!done) return self.DeriveNextState(self.Name);
    // The block's win movie starts in this frame, so that the next state goes on with it without a gap.
    ExplodingWildsAnimate(game, corner.reel, corner.segment, self.AnimateMovie);
    // This frame's DrawSymbols call is already past, so the next one is the first to find the
    // wilds. GetNextState is asked after the change.
    self.UpdateSymbolTables();
    return self.DeriveNextState(self.GetNextState());
}

// Triggered is set at the end and not at the start, so TriggeredExplodingWilds stays null while
// the explosion itself runs. The sound is stopped because a spin press can end the state before it
// has played out.
void OnStateEnd(ExplodingWilds& self, State*) {
    self.Triggered = true;
    SymbolSurface(self.game).StopSound(self.ExplodeSound);
}

// Gives the nine cells their own movies back. The symbols that were converted stay as they are.
void Disable(ExplodingWilds& self) {
    self.Triggered = false;
}

// The state is looked up when the event fires, and a stage without one is passed over, so Load can
// register this for both stages.
void Clear(Game& game) {
    if (ExplodingWilds* const state = StageExplodingWilds(game)) state->Disable();
}

void Load(Game& game) {
    // A second load ends here, before it could register the event handlers twice.
    if (game.ShadowStates.contains("ExplodingWilds")) return;
    host::Scenes& scenes = LayoutScenes(game);
    const Stages stages{.main = scenes.GetSceneBool(Tag, "MAIN"), .bonus = scenes.GetSceneBool(Tag, "BONUS")};
    const bool loop = scenes.GetSceneBool(Tag, "USE_LOOP_IN_WINCYCLE");
    const Ref<ExplodingWilds> state = game.ShadowState->InsertAfter<ExplodingWilds>({"spin"}, stages, "ExplodingWilds", Frame);
    // Every spin starts without the block: one without awards never reaches a win cycle to clear it.
    for (const std::string_view stage : {"Main", "Bonus"}) {
        // Cat joins without a separator, so the events are "Mainspin:Start" and "Mainspin:Start"'s
        // bonus twin "Bonusspin:Start".
        game.Event->Register(Cat(stage, "spin:Start"), Clear);
        // Without the loop, the win cycle's start ends the block movie and the cells play their
        // own. With it, the block stays triggered until the next spin starts.
        if (!loop) game.Event->Register(Cat(stage, "winCycle:Start"), Clear);
    }
    state->DebugHelp = false;
    game.Debug->Flags.TraceStateMachine = false;
    game.Debug->Flags.SuppressAssetWarnings = false;
    state->Setup = Setup;
    state->EntryCondition = EntryCondition;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->UpdateSymbolTables = UpdateSymbolTables;
    state->Disable = Disable;
    // Called last, since the hook needs the body assigned above.
    state->Setup();
}

const Module module{"ExplodingWilds", Load};

}  // namespace

// Counts the activator's own cell as well, unlike ForEachNeighbour. Around (3, 2), cell (4, 1) is
// inside and (5, 2), two reels away, is not.
bool ExplodingWilds::InBlock(int reel, int segment) const {
    return std::abs(reel - ActivatorPosition.reel) <= 1 && std::abs(segment - ActivatorPosition.segment) <= 1;
}

bool ExplodingWildsAnimate(Game& game, int reel, int segment, std::string_view movie, std::optional<int> depth,
                           std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    // The Library/Symbol module fills this slot, so it must have loaded before the first block
    // movie is drawn.
    const BodyOf<& Symbol::Animate>& kept = game.Symbol->Ext<ExplodingWildsSymbol>().ExplodingWildsAnimate;
    return kept(*game.Symbol, reel, segment, movie, false, depth, scaleX, scaleY, x, y);
}

bool DrawBlockWinMovie(Game& game, const ExplodingWilds& wilds, const std::optional<BlockZoom>& zoom) {
    const ExplodingWilds::Cell corner = wilds.TopLeft();
    if (!zoom) return ExplodingWildsAnimate(game, corner.reel, corner.segment, wilds.AnimateMovie, game.Layer("SymbolAnimation"), 1, 1);
    // One above the higher of the two layers: with SymbolAnimation at 20 and Bezel at 30, the
    // zoomed movie is drawn at 31.
    return ExplodingWildsAnimate(game, corner.reel, corner.segment, wilds.AnimateMovie,
                                 std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1, zoom->scale.x, zoom->scale.y,
                                 zoom->offset.x, zoom->offset.y);
}

// A state of another type under this name also gives null. The pointer does not own the state.
ExplodingWilds* StageExplodingWilds(Game& game) {
    const Ref<State> state = game.States().Find("ExplodingWilds");
    return state ? state->TryAs<ExplodingWilds>() : nullptr;
}

// Null before the explosion has ended and again after Clear, which is how the animate and
// win-cycle wrappers know to leave the cells alone.
ExplodingWilds* TriggeredExplodingWilds(Game& game) {
    ExplodingWilds* const state = StageExplodingWilds(game);
    return state && state->Triggered ? state : nullptr;
}

}  // namespace rw
