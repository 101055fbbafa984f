// The animate state with superstacks: one movie across each stack's reels in place of those reels' cell movies, holding the
// state until it has played.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// Lays the stack movies and then the cell movies of an animate frame, and keeps the state from
// being skipped while stacks are recorded. `Load` fills the hooks of the main stage's animate
// state: `ProcessAnimations` first has `ProcessSuperStacks` lay the stacks and report which reels
// stay open, stores that answer on the game, then walks the cells of the reels it may draw. The
// zoom helpers serve both steps, and the layout switches are read at load and again on the layout
// events.
bool ZoomOn(Game& game) {
    return game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM");
}

std::string ReelsMovie(const SuperStack& stack, int width) {
    return Cat(stack.symbolName, "_", width, "Reels");
}

}  // namespace

SuperStackMovie FindSuperStackMovie(Animate& self, const SuperStack& stack, Surface* surface) {
    Game& game = self.game;
    Surface& owner = surface ? *surface : *game.Stage;
    std::string name = ReelsMovie(stack, stack.width);
    // Without cropping, only the movie of the stack's exact width will do, such as "M1_3Reels"; an
    // empty name tells the caller that there is none.
    if (!self.CropAnimation) return {owner.MovieExists(name) ? name : "", std::nullopt};
    SuperStackMovie movie{name, std::nullopt};
    if (self.SuperAnimationOffset) movie.offset = SuperStacksOf(self).GetSuperStackMovieCropOffset(stack);
    if (const std::string cropped = Cat(stack.symbolName, "SuperStack"); owner.MovieExists(cropped)) {
        movie.name = cropped;
    } else if (!owner.MovieExists(name)) {
        // The widest movie of the symbol serves a narrower stack.
        for (int width = game.Stage->GetReelCount(); width >= 1; --width)
            if (owner.MovieExists(ReelsMovie(stack, width))) {
                movie.name = ReelsMovie(stack, width);
                break;
            }
    }
    return movie;
}

namespace {

void DrawSuperStack(Animate& self, const SuperStack& stack, std::string_view movie, std::optional<double> offset) {
    Game& game = self.game;
    const auto [scale, shift] = ZoomOfStack(self, stack, movie);
    SuperStackDrawing& drawing = SuperStackDrawingOf(game);
    SuperStackAnimate& stacks = SuperStacksOf(self);
    // An unset `StackIsCropped` leaves every stack cropped while the state crops. The uncropped
    // draw multiplies the stack's own scale into the zoom, so 1.5 and 0.8 give 1.2.
    if (!self.CropAnimation || (stacks.StackIsCropped && !stacks.StackIsCropped(stack))) {
        const Point own = stacks.GetUncroppedStackScale ? stacks.GetUncroppedStackScale(stack) : Point{1, 1};
        drawing.AnimateSuperStack(stack, movie, std::nullopt, scale.x * own.x, scale.y * own.y, shift.x, shift.y);
        return;
    }
    const double fromCentre = self.SuperAnimationOffset ? offset.value_or(0) : 0;
    drawing.AnimateCroppedSuperStack(stack, movie, std::nullopt, fromCentre, scale.x, scale.y, shift.x, shift.y);
}

// The hook is called with the stack alone, and a default argument is no part of a function's type,
// so this wrapper leaves the surface out.
SuperStackMovie StackMovieOnStage(Animate& self, const SuperStack& stack) {
    return FindSuperStackMovie(self, stack);
}

// The stacks are drawn, and their movies asked whether they still play, on the stage.
std::map<int, bool> ProcessStacksOnStage(Animate& self) {
    Surface& stage = *self.game.Stage;
    return LaySuperStacks(self, nullptr, &stage);
}

void ProcessAnimations(Animate& self) {
    Game& game = self.game;
    const bool underStacks = SuperStacksOf(*game.MainStates.animate).ShowUnderSuperstack;
    // Stacks come before cells because the loop needs their answer. The reference is to the map
    // stored on the game, not to a copy.
    const std::map<int, bool>& uncovered = game.Ext<SuperStackCover>().noSuperStackOnReel = SuperStacksOf(self).ProcessSuperStacks();
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel) {
        const auto found = uncovered.find(reel);
        // A reel absent from the map counts as open; only an explicit false skips its cells, and
        // not even that while the main state shows cells under its stacks.
        if (found != uncovered.end() && !found->second && !underStacks) continue;
        for (int segment = 1; segment <= cells[reel].size(); ++segment) AnimateWinningCell(self, reel, segment, uncovered);
    }
}

// The stacks show, and the covered statics hide, from the first frame.
void OnStateStart(Previous<&Animate::OnStateStart> previous, Animate& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    SuperStackAnimate& stacks = SuperStacksOf(self);
    // The stacks are laid before the switch is tested, so they appear on the first frame whatever
    // it says; it governs only the statics.
    const std::map<int, bool> uncovered = stacks.ProcessSuperStacks();
    if (!stacks.ShowStaticUnderSuperstack) return;
    for (const auto& [reel, open] : uncovered)
        if (!open)
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) game.VisibleSymbolAttr->Show(reel, segment);
}

// Never skipped while a stack is recorded, even with no cell movie.
bool CheckForSkip(Previous<&Animate::CheckForSkip> previous, Animate& self) {
    const std::optional<List<SuperStack>>& stacks = self.game.Utility().stackMovies;
    return previous(self) && (!stacks || stacks->empty());
}

std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    // Only a slammed finish cuts the stack sounds; after any other finish this step leaves them
    // alone.
    if (self.Slammed) StopSuperStackSounds(self);
    return previous(self, next);
}

void ReadLayout(Game& game, const EventArgs&) {
    for (StageStates* states : {&game.MainStates, &game.BonusStates})
        if (const Ref<Animate> animate = states->animate) SuperStacksOf(*animate).LoadLayoutSettings();
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.GetSuperStackMovie = StackMovieOnStage;
    stacks.GetSuperStackMovieCropOffset = GetSuperStackMovieCropOffset;
    stacks.GetSuperStackSound = GetSuperStackSound;
    stacks.DrawSuperStack = DrawSuperStack;
    stacks.ProcessSuperStacks = ProcessStacksOnStage;
    stacks.LoadLayoutSettings = LoadSuperStackSwitches;
    animate.ProcessAnimations = ProcessAnimations;
    // The hooks assigned above replace what was there, while the three wrapped ones still run the
    // earlier behaviour through `previous`.
    animate.OnStateStart.Wrap(OnStateStart);
    animate.CheckForSkip.Wrap(CheckForSkip);
    animate.FinishState.Wrap(FinishState);
    // Has to follow the assignment of the hook that it calls. The events registered below repeat
    // the read, for the bonus state too where there is one.
    stacks.LoadLayoutSettings();
    for (const std::string_view event : {"JustBootedUp", "RefreshLayout"}) game.Event->Register(event, ReadLayout);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace

void AnimateWinningCell(Animate& self, int reel, int segment, const std::map<int, bool>& uncovered) {
    Game& game = self.game;
    const bool zoom = ZoomOn(game);
    const SymbolCell& cell = game.Utility().SymbolAttr()[reel][segment];
    if (cell.animatedWin) {
        if (self.HideStatics || zoom) game.VisibleSymbolAttr->Hide(reel, segment);
        const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
        if (!movie) return;
        // The main stage's state is asked even when `self` is another one. A movie still playing
        // clears `Finished`; one that has ended is still drawn, or gives way to the win cycle's,
        // and both are noted for rewinding.
        if (game.MainStates.animate->IsStillAnimating(*movie)) {
            self.Finished = false;
            self.DrawSymbolMovieAtPosition(reel, segment, *movie);
            if (self.DrawSymbolMovieOverlay) self.DrawSymbolMovieOverlay(reel, segment, *movie, &uncovered);
        } else if (self.ShouldShowWinCycleAnimOnLastFrame()) {
            self.ShowWinCycleAnimOnLastFrame(reel, segment);
        } else {
            self.DrawSymbolMovieAtPosition(reel, segment, *movie);
        }
        self.MoviesToRewind.insert(*movie);
    } else if (cell.win && zoom) {
        game.VisibleSymbolAttr->Hide(reel, segment);
        // The flag is the drawing's answer, whatever the cells before it said; the zoom's time-out ends a sprite's hold.
        self.Finished = self.DrawSymbolMovieAtPosition(reel, segment, cell.name);
    }
}

StackZoom ZoomOfStack(Animate& self, const SuperStack& stack, std::string_view movie) {
    StackZoom zoom;
    if (!ZoomOn(self.game)) return zoom;
    zoom.scale = self.GetScale(movie);
    // The shift depends on the scale, so the scale is read first; it is taken at segment 1 of the
    // stack's first reel.
    zoom.shift = self.GetOffset(stack.startReel, 1, zoom.scale.x, zoom.scale.y);
    return zoom;
}

}  // namespace rw
