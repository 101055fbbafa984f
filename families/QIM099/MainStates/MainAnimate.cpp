// A super stack of this family is a run down one reel: its movie, named by its length, plays over the run's cells from the
// top one, and fades out over its last half second. Only the cells that a stack covers give up their own movies.
#include <algorithm>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

constexpr double FadeTime = 0.5;

// `Ext<CellCoverage>()` of the animate state: per reel and segment, true where no stack covers the cell, as the last
// drawing of the stacks left it.
struct CellCoverage {
    Grid<bool> uncovered;
};

bool ZoomOn(Game& game) {
    return game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM");
}

std::string NameByLength(const SuperStack& stack) {
    return Cat(stack.symbolName, "SuperStack", stack.length);
}

SuperStackMovie MovieByLength(Animate&, const SuperStack& stack) {
    return {NameByLength(stack), std::nullopt};
}

std::string SoundByLength(Animate&, const SuperStack& stack) {
    return NameByLength(stack);
}

// Falls from 1 to 0 over the movie's last half second, and stays at 0 after it.
double Opacity(Animate& self, std::string_view movie) {
    Game& game = self.game;
    const double duration = game.Stage->GetMovieDuration(movie);
    const double elapsed = game.Now() - self.animatestarttimer.value_or(game.Now());
    if (elapsed <= duration - FadeTime) return 1;
    return std::clamp((duration - elapsed) / FadeTime, 0.0, 1.0);
}

void DrawFadingStack(Animate& self, const SuperStack& stack, std::string_view movie, std::optional<double>) {
    Point scale{1, 1}, shift;
    if (ZoomOn(self.game)) {
        scale = self.GetScale(movie);
        shift = self.GetOffset(stack.startReel, 1, scale.x, scale.y);
    }
    SuperStackDrawingOf(self.game).AnimateSuperStack(stack, movie, std::nullopt, scale.x, scale.y, shift.x, shift.y, Opacity(self, movie));
}

// Draws every stack; the per-cell coverage stays in the state, and a reel counts as uncovered while no stack covers a cell of it.
std::map<int, bool> DrawRuns(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    SuperStackAnimate& stacks = SuperStacksOf(self);
    Grid<bool>& uncovered = self.Ext<CellCoverage>().uncovered;
    uncovered.clear();
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        uncovered.push_back(List<bool>::Filled(game.Stage->GetSegmentCount(reel), true));
    std::map<int, bool> reels;
    for (int reel = 1; reel <= uncovered.size(); ++reel) reels[reel] = true;
    if (!utility.stackMovies) return reels;
    for (const SuperStack& stack : *utility.stackMovies) {
        for (int segment = stack.startSegment; segment < stack.startSegment + stack.length; ++segment)
            if (FindCell(uncovered, stack.startReel, segment)) uncovered[stack.startReel][segment] = false, reels[stack.startReel] = false;
        const std::string movie = stacks.GetSuperStackMovie(stack).name;
        stacks.DrawSuperStack(stack, movie, std::nullopt);
        if (stacks.DrawSuperStackOverlay) stacks.DrawSuperStackOverlay(stack, movie);
        self.MoviesToRewind.insert(movie);
        if (!game.Stage->MovieIsDone(movie)) self.Finished = false;
    }
    return reels;
}

void ProcessAnimations(Animate& self) {
    Game& game = self.game;
    const std::map<int, bool> reels = SuperStacksOf(self).ProcessSuperStacks();
    const bool underStacks = SuperStacksOf(*game.MainStates.animate).ShowUnderSuperstack;
    const Grid<bool>& uncovered = self.Ext<CellCoverage>().uncovered;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const bool open = !FindCell(uncovered, reel, segment) || uncovered[reel][segment];
            if (open || underStacks) AnimateWinningCell(self, reel, segment, reels);
        }
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.GetSuperStackMovie = MovieByLength;
    stacks.GetSuperStackSound = SoundByLength;
    stacks.DrawSuperStack = DrawFadingStack;
    stacks.ProcessSuperStacks = DrawRuns;
    animate.ProcessAnimations = ProcessAnimations;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
