#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Library/Symbol.h"

namespace rw {

struct Settings;
struct VisibleSymbolGrid;

// What the library's Draw learnt of a symbol during one pass over the resting symbols.
struct RestingLook {
    std::uint64_t pass = 0;
    // The surface and sprite last asked for the symbol in the pass, none at first, and whether the surface has it.
    Surface* surface = nullptr;
    std::string sprite;
    bool spriteExists = false;
    // The name, static properties and size, learnt at the first cell whose sprite exists.
    bool learnt = false;
    std::string name;
    AssetProperties properties;
    bool oversized = false;
};

// Whether `symbol.Attr` keeps the library's body, unwatched, which asks the stage in its place.
bool AttrAsksStage(const Symbol& symbol);

// What every cell of the library's own pass shares, learnt at its first cell.
struct RestingScene {
    std::uint64_t pass = 0;
    Surface* surface = nullptr;
    const VisibleSymbolGrid* visible = nullptr;
    const Settings* settings = nullptr;
    std::string_view renderKey;
    // GetName and GetStaticProperties keep the library's bodies, the second unwatched, so a symbol's look is the same at
    // each of its cells and is learnt from the two below.
    bool ownLooks = false;
    AssetProperties scales;
    Tree spriteProperties;
    // Attr keeps the library's body, unwatched, so the stage is asked in its place.
    bool ownAttr = false;
    // Read at the first cell that needs each: a layout need not have the oversized layer.
    std::optional<int> staticLayer, oversizedLayer;
};

// `game.Symbol->Ext<RestingLooks>()`. While a RestingPass lasts, the library's Draw learns a symbol's name, static
// properties and size, and whether its art exists, once for all the cells that show it, as long as GetName and
// GetStaticProperties keep its own bodies. Where the pass runs that Draw itself, with no layer around it, it also asks
// what the cells share once. A pass never takes what another learnt.
struct RestingLooks {
    // Zero outside a pass.
    std::uint64_t pass = 0, passes = 0;
    RestingScene scene;
    // By symbol; grown to the symbols that the stage shows and then kept, so that later passes reuse their texts.
    std::vector<RestingLook> looks;
};

// One pass of the library's drawer over the resting symbols, in which nothing that a symbol's look depends on changes.
class RestingPass {
public:
    explicit RestingPass(Symbol& symbol);
    RestingPass(const RestingPass&) = delete;
    RestingPass& operator=(const RestingPass&) = delete;
    ~RestingPass() { looks_.pass = outer_; }

    // The symbol's `Draw(reel, segment, sprite, std::nullopt, 1.0)`: a resting cell at its own depth.
    void Draw(int reel, int segment, std::string_view sprite) const {
        if (direct_)
            DrawDirectly(reel, segment, sprite);
        else
            symbol_.Draw(reel, segment, sprite, std::nullopt, 1.0);
    }

private:
    // The library's body of Draw, without the hook.
    void DrawDirectly(int reel, int segment, std::string_view sprite) const;

    Symbol& symbol_;
    RestingLooks& looks_;
    std::uint64_t outer_;
    // Draw keeps the library's body, which the pass runs without the hook.
    bool direct_;
};

// The symbol's look in the pass under way, learnt at its first cell; null outside a pass, for a negative symbol, and while a
// layer names or places the symbols. A layer's own resting drawer asks it as the library's does.
RestingLook* PassLook(Symbol& drawer, int symbol);

}  // namespace rw
