#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/Library/SuperStacks.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "core/Functor.h"
#include "host/Scenes.h"

// The stacks pack: after the award parsing it finds stacks of one symbol among the winning cells (superstacks of whole reels,
// or tall stacks down one reel), and the animate state plays one movie across each superstack in place of its cells' movies,
// with the stack's own win sound. Other layers draw super stacks of their own with the two drawing members of `Symbol`.
namespace rw {

// `StackCheck` of `MainUtility`: fills the stage's `stackMovies` and answers how many records it holds. Family layers replace
// its rules and minimum sizes. Reels and segments count from 1; a type is a basic symbol type, none before the first reel.
struct StackCheck : Functor<StackCheck, int()> {
    using Functor::Functor;
    using Type = std::optional<int>;

    // PRESENTATION TALL_STACKS: vertical runs on one reel in place of superstacks.
    bool tallStacks = false;
    // GAME_FEATURE.STACKS_CONFIG STACK_SYMBOL_ATTR: the attribute that a tall stack's symbol carries.
    std::string StackSymbolAttr;
    int MinimumStackWidth = 3;
    int MinimumStackLength = 2;

    HOOK(CheckForSuperStacks, void());
    HOOK(CheckForTallStacks, void());
    // The name kept in a superstack record.
    HOOK(GetStackSymbolName, std::string(int symbol));
    // Whether the cell breaks the stack that the reel's top cell begins.
    HOOK(RegulateStackCondition, bool(int symbol, Type topType, int segment, int reel));
    // Whether the reel continues the running stack, and the running type from then on.
    HOOK(RegulateContinuedStackCondition, std::pair<bool, Type>(Type topType, Type runningType, bool full));
    // The running type and top type handed to the next reel.
    HOOK(RunningStackTypeCopy, std::pair<Type, Type>(Type runningType, Type topType));
    HOOK(LoadLayoutSettings, void());
};

// The check of the game: `MainUtility`'s, which the bonus stage runs too. An Error before the pack has made it.
StackCheck& StackCheckOf(Game& game);
// The scan for superstacks: runs of reels that one type covers whole, through the check's hooks. A run begins only on a reel
// whose cells below the top one win; each run found goes to `endRun` with its first reel, its width and its type.
void ScanSuperStackRuns(StackCheck& self, void (*endRun)(StackCheck& self, int start, int width, StackCheck::Type type));

// The first of the stage's stack records whose symbol is the symbol's, or its basic type's; null for none.
const SuperStack* StackOfSymbol(Game& game, int symbol);

// The stage's stack records; an Error where the stage shows no stacks.
List<SuperStack>& StackMoviesOf(StageUtility& utility);

// The pack's members of the animate states.
struct SuperStackAnimate : Extension<Animate> {
    // PRESENTATION.ANIMATE SHOW_UNDER_SUPERSTACK: cells' win movies play on covered reels as well.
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
// The animate zoom as it stands for a stack's movie: the scale that the movie is drawn with and the shift of the stack's first
// cell at that scale; 1 by 1 and no shift while the layout's zoom is off.
struct StackZoom {
    Point scale{1, 1};
    Point shift;
};
StackZoom ZoomOfStack(Animate& self, const SuperStack& stack, std::string_view movie);
// One cell of the animate state's frame: its win movie while it plays (holding the state), then its last frame or the win
// cycle's; a zoomed winner without a movie shows its static. The reels that no stack covers go to the overlay hook.
void AnimateWinningCell(Animate& self, int reel, int segment, const std::map<int, bool>& uncovered);

// Where a layer's cropped super stacks stand, from the layout tag "SUPER_STACK_ATTRIBUTES" (keys "XOFFSET", "YOFFSET",
// "XSCALE", "YSCALE"): the offsets move every stack, the scales only one across all five reels.
struct SuperStackPlacement {
    double XOffset = 0, YOffset = 0, XScale = 1, YScale = 1;
};
SuperStackPlacement ReadSuperStackPlacement(host::Scenes& scenes);
// The cropped draw, moved by the placement's offsets and, for a stack five reels wide, scaled by its scales besides.
bool DrawPlacedCroppedStack(Game& game, const SuperStack& stack, std::string_view movie, int layer, const SuperStackPlacement& placement,
                            double offset, double scaleX, double scaleY, double addX, double addY);

}  // namespace rw
