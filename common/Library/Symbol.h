#pragma once

#include <optional>
#include <string>

#include "common/Library/Stage.h"
#include "core/Tree.h"

namespace rw {

// How to draw a sprite or a movie: its scales and the offset to add to its cell's point.
struct AssetProperties {
    double scaleX = 1, scaleY = 1;
    double x = 0, y = 0;
};

// `game.Symbol`: draws single symbols in reel cells outside the spinning reels: a resting sprite, a movie over a cell, or a
// sprite in place of a movie; and switches the resting symbols to monochrome while the animate and win-cycle states run.
// Assets come from `game.SymbolDrawObject`.
struct Symbol : Kind<Symbol> {
    using Kind::Kind;

    // False for no symbol or a negative one, such as the progressive symbol; else the host's answer.
    HOOK(Attr, bool(std::optional<int> symbol, std::string_view attribute));
    // The host's name of the symbol visible in the cell; the sprite is for replacements.
    HOOK(GetName, std::string(int reel, int segment, std::string_view sprite));
    // Nothing when the sprite does not exist. The scales and x and y move and size it as Animate's do a pop-up.
    HOOK(Draw, std::optional<Point>(int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double> alpha,
                                    std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                                    std::optional<double> y));
    HOOK(GetStaticProperties, AssetProperties(std::string_view symbolName));
    HOOK(AnimationExists, bool(int reel, int segment));
    // Animate's steps: the assets that it draws from, and a movie's offset at a cell before the animation properties' own,
    // for the pop-up's scales.
    HOOK(GetAnimationSurface, Surface&());
    HOOK(GetAnimationOffset, Point(int reel, int segment, std::string_view movie, double scaleX, double scaleY));
    // Where Animate draws the movie at the cell: its point, layer and scales.
    HOOK(GetAnimationPlacement, host::Placement(int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
                                                std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                                                std::optional<double> y));
    // True while the movie plays. The scales and x and y make a pop-up, unless the movie is oversized.
    HOOK(Animate, bool(int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth, std::optional<double> scaleX,
                       std::optional<double> scaleY, std::optional<double> x, std::optional<double> y));
    // Always false, so that nothing waits on it.
    HOOK(AnimateStatic, bool(int reel, int segment, std::string_view sprite, bool oversize, std::optional<int> depth, double scaleX,
                             double scaleY, std::optional<double> x, std::optional<double> y));
    HOOK(Rewind, void(int reel, int segment, std::string_view prefix, std::string_view suffix));
    HOOK(RewindAllSymbolAnimation, void(std::string_view prefix, std::string_view suffix));
    HOOK(GetAnimationProperties, AssetProperties(std::string_view movie));
    // The reel background behind a cell, drawn over it.
    HOOK(DrawReelTextureRect, void(int reel, int segment));

    // Resting symbols are drawn desaturated while either holds and its layout switch is set.
    bool DrawAnimateMonochrome = false;
    bool DrawWincycleMonochrome = false;
};

// `symbol.Animate` of a movie that the caller found on `searched`: the library's Animate looks for it again only where its
// animation surface is another.
bool AnimateFound(Symbol& symbol, const Surface& searched, int reel, int segment, std::string_view movie, bool oversize,
                  std::optional<int> depth = {}, std::optional<double> scaleX = {}, std::optional<double> scaleY = {},
                  std::optional<double> x = {}, std::optional<double> y = {});

class DrawRecords;

// The library's Animate's drawing of a placed movie: DrawMovie, then whether the movie still plays, as MovieIsDone says. A
// caller that draws many movies may hand them to the screen through its records.
bool DrawMoviePlaying(Surface& surface, std::string_view movie, const host::Placement& at, DrawRecords* records = nullptr);

// Whether Animate, GetAnimationSurface and GetAnimationPlacement keep the library's bodies, unwatched: a movie found on the
// symbol surface is then played there, where RestingAnimationPlacement puts it at rest size.
bool AnimatesPlainly(const Symbol& symbol);
// GetAnimationPlacement's body for a movie at a cell, not oversized, at rest size (no pop-up).
host::Placement RestingAnimationPlacement(Symbol& symbol, int reel, int segment, std::string_view movie, int depth);
// In an open pass where the library places movies and works out their properties and offsets, and no symbol's animation is
// shifted: the count of the era in which such a placement depends only on the movie, the depth and the settings' point of
// the cell, so that a caller may keep it, comparing the point at each use; 0 elsewhere. A new era begins once the layout is
// written to, or the stage or the settings that the properties come from change.
std::uint64_t LastingAnimationEra(Symbol& symbol);

// One pass of the library's Animate over the cells of a drawing, in which nothing that a movie's placement depends on
// changes: while it lasts, and while GetAnimationProperties keeps the library's body, a movie's animation properties are
// asked once for all the cells that play it, until the layout is written to. Passes nest; an inner one shares what the outer
// one learnt.
class AnimationPass {
public:
    explicit AnimationPass(Symbol& symbol);
    AnimationPass(const AnimationPass&) = delete;
    AnimationPass& operator=(const AnimationPass&) = delete;
    ~AnimationPass();

private:
    // The drawer's count of open passes.
    int& open_;
};

// Resting symbols are drawn desaturated now: a state's monochrome flag holds and its layout switch is set.
bool DrawsMonochrome(const Symbol& symbol);

// The surface that symbols are drawn on: `SymbolDrawObject`, or the stage in play before it is chosen.
Surface& SymbolSurface(Game& game);

// `Scale` of the host's scaled build while it is enabled, else 1.
double XBridgeScale(Game& game);

// A symbol's static offset: its `symbolOffsets` entry, else its SPRITE_PROPERTIES entry, else none.
Point SpriteOffset(Game& game, std::string_view symbolName);

// The entry of a per-asset layout section (SPRITE_PROPERTIES, MOVIE_PROPERTIES) for the stage in play, else its `All`
// entry; absent when it has neither.
const Tree& StageEntry(Game& game, const Tree& entry);

// The resting symbol of a cell carries the attribute; false for a cell outside the window.
bool CellCarries(Game& game, int reel, int segment, std::string_view attribute);

}  // namespace rw
