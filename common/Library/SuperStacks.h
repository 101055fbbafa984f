#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "core/Functor.h"
#include "core/Maybe.h"

// Super stacks: one movie over a run of reels that one symbol covers whole, drawn through two members of `Symbol`.
namespace rw {

// A stack's movie, and its crop offset in movie pixels where one applies.
struct SuperStackMovie {
    std::string name;
    Maybe<double> offset;
};

// What the pack adds to `Symbol`: one movie over the reels of a stack, scaled to them or cropped from a movie as wide as the
// reel window. Both answer the host's DrawMovie: true while the movie plays. An opacity fades the whole movie.
struct SuperStackDrawing : Extension<Symbol> {
    HOOK(AnimateSuperStack, bool(const SuperStack& stack, std::string_view movie, std::optional<int> layer, std::optional<double> scaleX,
                                 std::optional<double> scaleY, std::optional<double> addX, std::optional<double> addY,
                                 std::optional<double> opacity));
    HOOK(AnimateCroppedSuperStack, bool(const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                                        std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                                        std::optional<double> addX, std::optional<double> addY));
};
SuperStackDrawing& SuperStackDrawingOf(Game& game);
// The cropped form's draw on the layer given: the window of the movie over the stack's reels, centred on the movie's middle
// shifted by the offset, at the reel window's scale (plus `windowScaleAdded`, before the window is cut) times the scales
// given, moved by the shifts given. The movie is the surface's, the symbol surface where none is given.
bool DrawCroppedStackMovie(Game& game, const SuperStack& stack, std::string_view movie, int layer, double offset, double scaleX,
                           double scaleY, double addX, double addY, Point windowScaleAdded = {}, Surface* surface = nullptr);

// The layer of a stack's movie: the one given, else just above the cells' movies; the layout's StackAnimation layer wins,
// and the animate zoom lifts it `zoomLift` over the higher of the cells' movies and the bezel.
int SuperStackLayer(Game& game, std::optional<int> layer, int zoomLift);
// The uncropped form's draw: fitted to the stack's reels and the reel window's height where the layout scales uncropped
// stacks (the frame less `padding` being the art), else at the strip's top as it is; then the scales given. A movie without
// a frame is drawn as it is, never divided by. The movie is the surface's, the symbol surface where none is given.
bool DrawSuperStackMovie(Game& game, const SuperStack& stack, std::string_view movie, int layer, double scaleX, double scaleY, double addX,
                         double addY, const Tint& color, Point padding = {}, Surface* surface = nullptr);

// What super stacks add to an animate state: `animate.Ext<SuperStackAnimate>()`, copied with the state into the bonus.
struct SuperStackAnimate : Extension<Animate> {
    // PRESENTATION.ANIMATE SHOW_UNDER_SUPERSTACK: cells' win movies play on covered reels as well (read from the main state).
    bool ShowUnderSuperstack = false;
    // PRESENTATION.ANIMATE SHOW_STATIC_UNDER_SUPERSTACK: the resting symbols stay under a superstack.
    bool ShowStaticUnderSuperstack = false;

    HOOK(GetSuperStackMovie, SuperStackMovie(const SuperStack& stack));
    // SUPERSTACK_MOVIE_OFFSET "<symbol>_<width>", none when the key is absent.
    HOOK(GetSuperStackMovieCropOffset, std::optional<double>(const SuperStack& stack));
    HOOK(GetSuperStackSound, std::string(const SuperStack& stack));
    HOOK(DrawSuperStack, void(const SuperStack& stack, std::string_view movie, std::optional<double> offset));
    // Given by later layers: the scales by which an uncropped stack movie is drawn, beyond the zoom's; 1 by 1 without one.
    HOOK(GetUncroppedStackScale, Point(const SuperStack& stack));
    // Given by later layers: whether a stack's movie is cut while the layout crops; every one is without it.
    HOOK(StackIsCropped, bool(const SuperStack& stack));
    // Draws every stack; per reel from 1, true when no stack covers it.
    HOOK(ProcessSuperStacks, std::map<int, bool>());
    // Given by later layers: called after each stack is drawn.
    HOOK(DrawSuperStackOverlay, void(const SuperStack& stack, std::string_view movie));
    HOOK(LoadLayoutSettings, void());
};
SuperStackAnimate& SuperStacksOf(Animate& animate);

// The members that every base and pack of super stacks gives alike: the crop offset from the layout, the stack's sound, the
// pass that draws the stage's stacks (hiding what they cover, holding the state while a movie plays; a stack of no width
// covers nothing and is drawn by whoever records it), the layout's two switches, and the slam's silencing of the stacks.
std::optional<double> GetSuperStackMovieCropOffset(Animate& self, const SuperStack& stack);
std::string GetSuperStackSound(Animate& self, const SuperStack& stack);
std::map<int, bool> ProcessSuperStacks(Animate& self);
// Its body: each stack's reels are marked covered and their cells hidden, or, with the statics shown under super stacks,
// left shown and handed to `drawStatics` when one is given, before the stack's movie is drawn. Whether a movie still plays
// is asked of the surface given, else of the symbol surface.
std::map<int, bool> LaySuperStacks(Animate& self, void (*drawStatics)(Game& game, int reel), Surface* surface = nullptr);
void LoadSuperStackSwitches(Animate& self);
void StopSuperStackSounds(Animate& self);

// `StackCheck` of `MainUtility`, one for both stages: fills the stage's `stackMovies` with the super stacks among the winning
// cells and answers how many records it holds. Layers replace its rules and minimum width. Reels and segments count from 1;
// a type is a basic symbol type, none before the first reel.
struct StackCheck : Functor<StackCheck, int()> {
    using Functor::Functor;
    using Type = std::optional<int>;

    int MinimumStackWidth = 3;

    HOOK(CheckForSuperStacks, void());
    // The name kept in a superstack record.
    HOOK(GetStackSymbolName, std::string(int symbol));
    // Whether the cell breaks the stack that the reel's top cell begins.
    HOOK(RegulateStackCondition, bool(int symbol, Type topType, int segment, int reel));
    // Whether the reel continues the running stack, and the running type from then on.
    HOOK(RegulateContinuedStackCondition, std::pair<bool, Type>(Type topType, Type runningType, bool full));
    // The running type and top type handed to the next reel.
    HOOK(RunningStackTypeCopy, std::pair<Type, Type>(Type runningType, Type topType));
};

// Makes the game's check with the library's bodies and gives `MainUtility` its `StackCheck`, which runs it on the stage in play.
StackCheck& GiveStackCheck(Game& game);
// The check of the game; an Error before one has been made.
StackCheck& StackCheckOf(Game& game);
// The library's check: the stage's records emptied, then its super stacks found; none where the stage shows no stacks.
int CheckSuperStacks(StackCheck& self);
// The scan for superstacks: runs of reels that one type covers whole, through the check's hooks. A run begins only on a reel
// whose cells below the top one win; each run found goes to `endRun` with its first reel, its width and its type.
void ScanSuperStackRuns(StackCheck& self, void (*endRun)(StackCheck& self, int start, int width, StackCheck::Type type));
// The library's end of a run: kept when it is wide enough and the main animate state names a movie for it that exists, and
// that movie rewound, on the symbol surface; or on the surface given.
void KeepSuperStackRun(StackCheck& self, int start, int width, StackCheck::Type type);
void KeepSuperStackRunOn(StackCheck& self, Surface& owner, int start, int width, StackCheck::Type type);
// The stage's stack records; an Error where the stage shows no stacks.
List<SuperStack>& StackMoviesOf(StageUtility& utility);
// Whether the cell is marked to animate; a cell that the marks lack is not.
bool MarkedToAnimate(StageUtility& utility, int reel, int segment);
// The basic type of the symbol that the cell shows.
int BasicTypeAt(Game& game, int reel, int segment);

}  // namespace rw
