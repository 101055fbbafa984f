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

// What the pack adds to the library's check: `check.Ext<TallStacks>()`. Reels and segments count from 1.
struct TallStacks : Extension<StackCheck> {
    // PRESENTATION TALL_STACKS: vertical runs on one reel in place of superstacks.
    bool tallStacks = false;
    // GAME_FEATURE.STACKS_CONFIG STACK_SYMBOL_ATTR: the attribute that a tall stack's symbol carries.
    std::string StackSymbolAttr;
    int MinimumStackLength = 2;

    HOOK(CheckForTallStacks, void());
    HOOK(LoadLayoutSettings, void());
};

// The reels that no super stack covers in the animate state's frame, per reel from 1, as its animations left them for later
// layers to read in the same frame: `game.Ext<SuperStackCover>()`.
struct SuperStackCover {
    std::map<int, bool> noSuperStackOnReel;
};

// The pack's movie of a stack: "<symbol>_<width>Reels", or none without it; while the state crops, "<symbol>SuperStack",
// else that name, else the widest "<symbol>_<n>Reels" there is, with the crop offset. The pack looks its movies up on the
// stage; a layer that keeps them among the shared symbol assets gives the surface.
SuperStackMovie FindSuperStackMovie(Animate& self, const SuperStack& stack, Surface* surface = nullptr);

// The first of the stage's stack records whose symbol is the symbol's, or its basic type's; null for none.
const SuperStack* StackOfSymbol(Game& game, int symbol);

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
