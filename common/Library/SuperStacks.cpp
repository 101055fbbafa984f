// Super stacks' movies: scaled to the stack's reels, or a window cut from a movie as wide as the reel window.
#include "common/Library/SuperStacks.h"

#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Platform.h"

namespace rw {
namespace {

const Area& ReelWindow(Game& game) {
    return game.Platform->Settings->reelArea;
}

}  // namespace

int SuperStackLayer(Game& game, std::optional<int> layer, int zoomLift) {
    // The layer passed in is a fallback for a missing StackAnimation layer. The zoom below
    // replaces both: with SymbolAnimation at 10, Bezel at 14 and a lift of 2, the depth is 16
    // whatever was given.
    int depth = game.LayerOr("StackAnimation", layer.value_or(game.Layer("SymbolAnimation") + 1));
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) depth = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + zoomLift;
    return depth;
}

bool DrawSuperStackMovie(Game& game, const SuperStack& stack, std::string_view movie, int layer, double scaleX, double scaleY, double addX,
                         double addY, const Tint& color, Point padding, Surface* surface) {
    const Settings& settings = *game.Settings2;
    Surface& owner = surface ? *surface : SymbolSurface(game);
    const CellPoint& top = settings.Cell(stack.startReel, 1);
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.SCALE_UNCROPPED_SUPERSTACK_ANIMATION")) {
        const double width = owner.GetMovieWidth(movie) - padding.x, height = owner.GetMovieHeight(movie) - padding.y;
        if (width > 0 && height > 0) {
            // The dividers inside the stack count too: three symbols of 200 with dividers of 10
            // span 620, so art 310 wide doubles scaleX.
            scaleX *= (stack.width * settings.symbolWidth + (stack.width - 1) * settings.dividerWidth) / width;
            scaleY *= ReelWindow(game).height / height;
        }
        // Fitted movies start at the top cell of the first reel, unfitted ones at the strip's own
        // start height.
        return owner.DrawMovie(movie, top.x + addX, top.y + addY, layer, scaleX, scaleY, color, nullptr);
    }
    return owner.DrawMovie(movie, top.x + addX, settings.reelStripStart.y + addY, layer, scaleX, scaleY, color, nullptr);
}

bool DrawCroppedStackMovie(Game& game, const SuperStack& stack, std::string_view movie, int layer, double offset, double scaleX,
                           double scaleY, double addX, double addY, Point windowScaleAdded, Surface* surface) {
    const Settings& settings = *game.Settings2;
    Surface& owner = surface ? *surface : SymbolSurface(game);
    const double width = owner.GetMovieWidth(movie), height = owner.GetMovieHeight(movie);
    // Both sizes are divisors below; false tells the caller that nothing is playing.
    if (width <= 0 || height <= 0) return false;
    const Area& window = ReelWindow(game);
    // A window 1000 wide over a movie 500 wide gives sx = 2.
    const double sx = window.width / width + windowScaleAdded.x, sy = window.height / height + windowScaleAdded.y;
    // No reel window yet, or an added scale that shrinks the movie to nothing: no window to cut.
    if (sx <= 0 || sy <= 0) return false;
    const double centre = width / 2 + offset;
    const CellPoint& first = settings.Cell(stack.startReel, 1);
    const CellPoint& last = settings.Cell(stack.startReel + stack.width - 1, 1);
    // The stack's screen width in movie pixels, rounded to a whole one: 600 on screen at sx = 2
    // takes 300, so with no offset a movie 500 wide is cut from 100 to 400. scaleX is applied
    // after the cut, so it stretches the picture without widening the window.
    const double length = std::floor((last.x + settings.symbolWidth - first.x) / sx + 0.5);
    const Rect source{.left = centre - length / 2, .top = 0, .right = centre + length / 2, .bottom = height};
    return owner.DrawMovie(movie, first.x + addX, settings.reelStripStart.y + addY, layer, sx * scaleX, sy * scaleY, {}, &source);
}

SuperStackDrawing& SuperStackDrawingOf(Game& game) {
    return game.Symbol->Ext<SuperStackDrawing>();
}

SuperStackAnimate& SuperStacksOf(Animate& animate) {
    return animate.Ext<SuperStackAnimate>();
}

std::optional<double> GetSuperStackMovieCropOffset(Animate& self, const SuperStack& stack) {
    return self.game.LYT.FindNumber(Cat("PRESENTATION.ANIMATE.SUPERSTACK_MOVIE_OFFSET.", stack.symbolName, "_", stack.width));
}

std::string GetSuperStackSound(Animate&, const SuperStack& stack) {
    return Cat(stack.symbolName, "SuperStack");
}

std::map<int, bool> ProcessSuperStacks(Animate& self) {
    return LaySuperStacks(self, nullptr);
}

// The caller sets Finished before this pass, since the pass can clear it but does not set it.
std::map<int, bool> LaySuperStacks(Animate& self, void (*drawStatics)(Game& game, int reel), Surface* surface) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    SuperStackAnimate& stacks = SuperStacksOf(self);
    std::map<int, bool> uncovered;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) uncovered[reel] = true;
    // A stage without a stack list reports all its reels as uncovered.
    if (!utility.stackMovies) return uncovered;
    Surface& owner = surface ? *surface : SymbolSurface(game);
    for (const SuperStack& stack : *utility.stackMovies) {
        if (stack.width <= 0) continue;
        // A stack from reel 2 with width 3 covers reels 2, 3 and 4.
        for (int reel = stack.startReel; reel < stack.startReel + stack.width; ++reel) {
            uncovered[reel] = false;
            if (stacks.ShowStaticUnderSuperstack) {
                if (drawStatics) drawStatics(game, reel);
                continue;
            }
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) game.VisibleSymbolAttr->Hide(reel, segment);
        }
        const SuperStackMovie movie = stacks.GetSuperStackMovie(stack);
        stacks.DrawSuperStack(stack, movie.name, movie.offset);
        if (stacks.DrawSuperStackOverlay) stacks.DrawSuperStackOverlay(stack, movie.name);
        self.MoviesToRewind.insert(movie.name);
        // Asked after the draw. A movie that the surface lacks does not hold the state, which
        // would otherwise wait for an end that cannot come.
        if (owner.MovieExists(movie.name) && !owner.MovieIsDone(movie.name)) self.Finished = false;
    }
    return uncovered;
}

void LoadSuperStackSwitches(Animate& self) {
    const Tree& lyt = self.game.LYT;
    SuperStackAnimate& stacks = SuperStacksOf(self);
    stacks.ShowUnderSuperstack = lyt.IsSet("PRESENTATION.ANIMATE.SHOW_UNDER_SUPERSTACK");
    stacks.ShowStaticUnderSuperstack = lyt.IsSet("PRESENTATION.ANIMATE.SHOW_STATIC_UNDER_SUPERSTACK");
}

void StopSuperStackSounds(Animate& self) {
    Game& game = self.game;
    if (!game.Utility().stackMovies) return;
    // The name comes through the hook, so a layer that renames a stack's sound has that same sound
    // stopped.
    for (const SuperStack& stack : *game.Utility().stackMovies) game.Stage->StopSound(SuperStacksOf(self).GetSuperStackSound(stack));
}

namespace {

using Type = StackCheck::Type;

struct StacksGlobals {
    Ref<StackCheck> check;
};

void CheckForSuperStacks(StackCheck& self) {
    ScanSuperStackRuns(self, KeepSuperStackRun);
}

std::string GetStackSymbolName(StackCheck& self, int symbol) {
    return self.game.Stage->GetSymbolName(symbol);
}

// The segment and reel are passed for layers whose rule depends on the position; this one compares
// basic types alone.
bool RegulateStackCondition(StackCheck& self, int symbol, Type topType, int, int) {
    return self.game.Stage->GetBasicSymbolType(symbol) != topType;
}

// The running type is handed back unchanged, so the run that ends here is still reported under its
// own type and not under the new reel's.
std::pair<bool, Type> RegulateContinuedStackCondition(StackCheck&, Type topType, Type runningType, bool) {
    return {topType == runningType, runningType};
}

// The next reel is compared with this reel's top type, or with none when the scan has reset it.
std::pair<Type, Type> RunningStackTypeCopy(StackCheck&, Type, Type topType) {
    return {topType, topType};
}

// The check is looked up on each call, so one made later takes effect without setting this hook
// again.
int RunCheck(StageUtility& self) {
    return StackCheckOf(self.game)();
}

}  // namespace

// Layers change the rules through the reference returned. A second call puts a fresh check in
// place, without the hooks and minimum width set on the former.
StackCheck& GiveStackCheck(Game& game) {
    Ref<StackCheck> made = game.Make<StackCheck>();
    StackCheck& check = *made;
    check.exec = CheckSuperStacks;
    check.CheckForSuperStacks = CheckForSuperStacks;
    check.GetStackSymbolName = GetStackSymbolName;
    check.RegulateStackCondition = RegulateStackCondition;
    check.RegulateContinuedStackCondition = RegulateContinuedStackCondition;
    check.RunningStackTypeCopy = RunningStackTypeCopy;
    game.Ext<StacksGlobals>().check = made;
    game.MainUtility->StackCheck = RunCheck;
    return check;
}

StackCheck& StackCheckOf(Game& game) {
    const Ref<StackCheck>& check = game.Ext<StacksGlobals>().check;
    if (!check) Fail("the stack check has not been made");
    return *check;
}

int CheckSuperStacks(StackCheck& self) {
    StageUtility& utility = self.game.Utility();
    if (!utility.stackMovies) return 0;
    // Emptied before the scan, so the last result's stacks neither stay on screen nor count in the
    // answer.
    utility.stackMovies->clear();
    self.CheckForSuperStacks();
    return utility.stackMovies->size();
}

bool MarkedToAnimate(StageUtility& utility, int reel, int segment) {
    const bool* const mark = FindCell(utility.AnimateMatrix, reel, segment);
    return mark && *mark;
}

int BasicTypeAt(Game& game, int reel, int segment) {
    return game.Stage->GetBasicSymbolType(game.Utility().VisibleSymbols[reel][segment]);
}

void KeepSuperStackRun(StackCheck& self, int start, int width, Type type) {
    KeepSuperStackRunOn(self, SymbolSurface(self.game), start, width, type);
}

void KeepSuperStackRunOn(StackCheck& self, Surface& owner, int start, int width, Type type) {
    Game& game = self.game;
    // The scan also ends runs of width 0 with no type, as on the first reel; they stop here,
    // before the type is read.
    if (width < self.MinimumStackWidth || !type) return;
    SuperStack stack{.startReel = start, .width = width, .symbolName = self.GetStackSymbolName(*type)};
    // The main animate state names the movie even while the bonus is in play, so it must exist
    // before any check runs.
    const SuperStackMovie movie = SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie(stack);
    // Without a movie no record is made, so the reels stay uncovered and their cells visible.
    if (movie.name.empty() || !owner.MovieExists(movie.name)) return;
    StackMoviesOf(game.Utility()).push_back(std::move(stack));
    owner.RewindMovie(movie.name);
}

// Reads the visible symbols and animate marks of the stage in play, so both must be filled first.
// For full, winning reels of types A A A B B, reel 4 ends the run (1, 3, A) and starts another,
// which the last reel ends as (4, 2, B); a minimum width of 3 keeps the first.
void ScanSuperStackRuns(StackCheck& self, void (*endRun)(StackCheck& self, int start, int width, Type type)) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int reels = game.Stage->GetReelCount();
    int width = 0, start = 1;
    Type running;
    for (int reel = 1; reel <= reels; ++reel) {
        const int segments = game.Stage->GetSegmentCount(reel);
        Type top = BasicTypeAt(game, reel, 1);
        bool full = true, win = false;
        // The top cell's own mark is never looked at.
        for (int segment = 2; segment <= segments; ++segment) {
            if (self.RegulateStackCondition(utility.VisibleSymbols[reel][segment], top, segment, reel)) {
                full = false;
                break;
            }
            // Matters just where a run starts: a full reel that continues a run needs no mark of
            // its own.
            win = win || MarkedToAnimate(utility, reel, segment);
        }
        const auto [continues, type] = self.RegulateContinuedStackCondition(top, running, full);
        running = type;
        if (full && continues) ++width;
        // The last reel has no successor to break the run, so it ends the run itself, after being
        // counted.
        if (!full || !continues || reel == reels) {
            endRun(self, start, width, running);
            // The reel that broke the run may open the next one, which is why its width starts at
            // 1 and not 0.
            if (full && win) {
                width = 1;
                start = reel;
            } else {
                width = 0;
                // With no type to hand on, the next reel cannot continue from this one and has to
                // qualify as a start itself.
                top.reset();
            }
        }
        std::tie(running, top) = self.RunningStackTypeCopy(running, top);
    }
}

List<SuperStack>& StackMoviesOf(StageUtility& utility) {
    if (!utility.stackMovies) Fail("the stage {} shows no stacks: its utility has no stackMovies list", utility.game.StageName());
    return *utility.stackMovies;
}

}  // namespace rw
