// The older animate state. Beside the current one: its symbol movies draw on the layer "SymbolAnimation_Intro" while it
// runs, where the layout has one, and zoomed one layer above the higher of the symbol animations and the bezel; super
// stacks play one movie across their reels in place of those reels' cell movies, under the dim, and super symbols one movie
// each over it, both holding the state until they have played; a stage with a super stack is never skipped, and a skipped one leaves the
// best award's win sound playing on into the win cycle; and once a winning cell's movie has played, a tumbling stage shows
// the cell's win-cycle movie, holding the state until that movie has played too. The pre-show follows where the layout asks
// for it alone, and the light build draws the sprites of the zoomed winning cells only.
#include <optional>
#include <string>

#include "archive/MainStates/OlderAnimate.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/AnimateZoom.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {

namespace {

bool ZoomOn(Game& game) {
    return game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM");
}

// A layout without an intro layer, as the current ones, keeps the animation layer.
void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* before) {
    Game& game = state.game;
    if (game.LYT.Has("LAYERS.SymbolAnimation_Intro")) {
        state.Ext<OlderAnimate>().SavedAnimLayer = game.Layer("SymbolAnimation");
        game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("SymbolAnimation_Intro"));
    }
    previous(state, before);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    state.Ext<SuperAnimate>().SuperSymbolMovies.clear();
    OlderAnimate& older = state.Ext<OlderAnimate>();
    if (const std::optional<int> saved = std::exchange(older.SavedAnimLayer, std::nullopt))
        state.game.LYT.Set("LAYERS.SymbolAnimation", *saved);
}

// Outside the reduced presentation, a stage without super stacks and without a cell to animate has nothing to show.
bool CheckForSkip(Animate& self) {
    Game& game = self.game;
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    return !game.LITE && (!stacks || stacks->empty());
}

bool ShouldShowWinCycleAnimOnLastFrame(Animate& self) {
    const StageUtility& utility = self.game.Utility();
    return utility.tumbling || utility.CheckFeature("Ways");
}

// A ways stage shows the win-cycle movie for as long as other movies keep the state; a tumbling one until it has played.
void ShowWinCycleAnimOnLastFrame(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const Ref<WinCycle> winCycle = game.States().winCycle;
    if (!winCycle) return;
    const std::optional<std::string> movie = winCycle->GetMovieForPosition(reel, segment);
    if (movie && self.DrawSymbolMovieAtPosition(reel, segment, *movie) && game.Utility().tumbling) self.Finished = false;
}

// The reels that a super stack covers draw no cell movies, unless the main state says they do.
bool Uncovered(Animate& self, int reel) {
    const OlderAnimate& older = self.Ext<OlderAnimate>();
    if (SuperStacksOf(*self.game.MainStates.animate).ShowUnderSuperstack) return true;
    const auto found = older.uncovered.find(reel);
    return found == older.uncovered.end() || found->second;
}

bool IsAnimatedWin(Previous<&Animate::IsAnimatedWin> previous, Animate& self, int reel, int segment,
                   std::optional<std::string_view> movie) {
    return Uncovered(self, reel) && previous(self, reel, segment, movie);
}

bool WinShouldZoom(Previous<&Animate::WinShouldZoom> previous, Animate& self, int reel, int segment) {
    return Uncovered(self, reel) && previous(self, reel, segment);
}

// The super stacks first, under the dim, then the cells of the reels they leave, then the super symbols.
Ref<State> Frame(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.zoomScale.reset();
    (*utility.CommonRender)();
    if (!self.Finished) {
        self.Finished = true;
        self.Ext<OlderAnimate>().uncovered = SuperStacksOf(self).ProcessSuperStacks();
        if (game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM")) self.DrawFade();
        self.ProcessAnimations();
        self.Ext<SuperAnimate>().ProcessSuperSymbols();
    }
    (*utility.DrawSymbols)();
    if (self.ForceQuitAnimate && game.Now() - self.animatestarttimer.value_or(game.Now()) >= self.ForceQuitAnimatetimer)
        self.Finished = true;
    return self.DeriveNextState(self.FinishState("animate"));
}

std::string ReelsMovie(const SuperStack& stack) {
    return Cat(stack.symbolName, "_", stack.width, "Reels");
}

// The stack's own movie; else, where stacks are cut from one wide movie, the symbol's; else the own movie, which the stage
// lacks and the host draws as nothing.
SuperStackMovie GetSuperStackMovie(Animate& self, const SuperStack& stack) {
    Game& game = self.game;
    std::string name = ReelsMovie(stack);
    if (game.Stage->MovieExists(name) || !self.CropAnimation) return {std::move(name), std::nullopt};
    SuperStackMovie cropped{Cat(stack.symbolName, "SuperStack"), std::nullopt};
    if (self.SuperAnimationOffset) cropped.offset = SuperStacksOf(self).GetSuperStackMovieCropOffset(stack);
    return cropped;
}

void DrawSuperStack(Animate& self, const SuperStack& stack, std::string_view movie, std::optional<double> offset) {
    Game& game = self.game;
    host::Point scale{1, 1}, shift;
    if (ZoomOn(game)) {
        scale = self.GetScale(movie);
        shift = self.GetOffset(stack.startReel, 1, scale.x, scale.y);
    }
    SuperStackDrawing& drawing = SuperStackDrawingOf(game);
    if (!self.CropAnimation || movie.find("Reels") != std::string_view::npos)
        drawing.AnimateSuperStack(stack, movie, std::nullopt, scale.x, scale.y, shift.x, shift.y, std::nullopt);
    else
        drawing.AnimateCroppedSuperStack(stack, movie, std::nullopt, offset.value_or(0), scale.x, scale.y, shift.x, shift.y);
}

bool DrawSuperSymbolMovieAtPosition(Animate& self, int reel, int segment, std::string_view movie, SuperSize size) {
    return self.game.Symbol->Ext<SuperDraw>().Animate(reel, segment, movie, size, std::nullopt, std::nullopt);
}

// A slam stops the super stacks' sounds too; the record of super symbols ends with the state's presentation.
std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    if ((self.Finished || self.Slammed) && !self.WaitForShadowState) {
        self.Ext<SuperAnimate>().SuperSymbolMovies.clear();
        if (self.Slammed) StopSuperStackSounds(self);
    }
    return previous(self, next);
}

// For an act with a payline award; a real-money host's wish for the pre-show is the current generation's.
std::string GetNextState(Animate& self) {
    Game& game = self.game;
    if (LayoutScenes(game).GetSceneString("PRESENTATION.PRESHOW", "SHOW") != "TRUE") return "winCycle";
    const List<host::Award>& awards = game.CurrentAct().awards;
    return std::ranges::any_of(awards, [](const host::Award& award) { return !award.paylines.empty(); }) ? "preShow" : "winCycle";
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.exec = Frame;
    animate.GetNextState = GetNextState;
    LoadSuperStackSwitches(animate);
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.CheckForSkip = CheckForSkip;
    animate.SkipStopsWinSound = false;
    animate.LiteDrawsEveryCell = false;
    animate.ShouldShowWinCycleAnimOnLastFrame = ShouldShowWinCycleAnimOnLastFrame;
    animate.ShowWinCycleAnimOnLastFrame = ShowWinCycleAnimOnLastFrame;
    animate.IsAnimatedWin.Wrap(IsAnimatedWin);
    animate.WinShouldZoom.Wrap(WinShouldZoom);
    animate.FinishState.Wrap(FinishState);
    animate.Ext<ZoomLayerStep>().step = 1;
    SuperAnimate& supers = animate.Ext<SuperAnimate>();
    supers.GetSuperSymbolMovie = EnterSuperSymbolMovie;
    supers.DrawSuperSymbolMovieAtPosition = DrawSuperSymbolMovieAtPosition;
    supers.ProcessSuperSymbols = ProcessSuperSymbolMovies;
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.ProcessSuperStacks = ProcessSuperStacks;
    stacks.GetSuperStackSound = GetSuperStackSound;
    stacks.GetSuperStackMovie = GetSuperStackMovie;
    stacks.GetSuperStackMovieCropOffset = GetSuperStackMovieCropOffset;
    stacks.DrawSuperStack = DrawSuperStack;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
