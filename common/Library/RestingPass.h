#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Library/Generations.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"

namespace rw {

struct GameStage;
struct VisibleSymbolGrid;

// What the library's Draw learnt of a symbol in the era under way.
struct RestingLook {
    std::uint64_t era = 0;
    // The last pass that drew the symbol through the hook.
    std::uint64_t pass = 0;
    // The surface and sprite last asked for the symbol, none at first, and whether the surface has it. Only the answers of
    // the era's own surface outlast a pass.
    Surface* surface = nullptr;
    std::string sprite;
    bool spriteExists = false;
    // The name, static properties and size, learnt at the first cell whose sprite exists.
    bool learnt = false;
    std::string name;
    AssetProperties properties;
    bool oversized = false;
};

// What the looks of an era were learnt under, besides the library's bodies and the host's forwarders.
struct RestingEra {
    Generations generations;
    const GameStage* stage = nullptr;
    Surface* surface = nullptr;
    host::Screen* screen = nullptr;
    // The settings' part of the static properties.
    AssetProperties scales;
    std::map<std::string, SymbolOffset, std::less<>> offsets;
};

// What an era's cells share that only the layout decides, read at the first cell that needs each.
struct RestingLayout {
    Tree spriteProperties;
    std::optional<int> staticLayer, oversizedLayer;
    // The layout's switches of the two monochrome looks.
    bool wincycleMonochrome = false, animateMonochrome = false;
};

// What every cell of a pass shares, learnt at its first cell.
struct RestingScene {
    std::uint64_t pass = 0;
    Surface* surface = nullptr;
    const VisibleSymbolGrid* visible = nullptr;
    const Settings* settings = nullptr;
    std::string_view renderKey;
    // GetName and GetStaticProperties keep the library's bodies, so a symbol's look is the same at each of its cells.
    bool ownLooks = false;
    // GetStaticProperties is also unwatched, so its body is run from the scene's values.
    bool ownProperties = false;
    AssetProperties scales;
    // Attr keeps the library's body, unwatched, so the stage is asked in its place.
    bool ownAttr = false;
};

// `game.Symbol->Ext<RestingLooks>()`. While a RestingPass lasts, the library's Draw learns a symbol's look once for all the
// cells that show it, as long as GetName and GetStaticProperties keep its own bodies; where the library and the host's
// forwarders give all that the look is made of, the look is kept from pass to pass until the layout, the host's asset or
// symbol answers, the stage, the symbols' surface or the settings' scales and offsets change. Where the pass runs that Draw itself, with no
// layer around it, it also asks what the cells share once.
struct RestingLooks {
    // Zero outside a pass.
    std::uint64_t pass = 0, passes = 0;
    std::uint64_t era = 0, eras = 0;
    // Whether the era outlasts its pass, and what it was learnt under then; assigned in place, so that its texts keep
    // their room.
    bool keeps = false;
    RestingEra kept;
    RestingLayout layout;
    RestingScene scene;
    // By symbol; grown to the symbols that the stage shows and then kept, so that later passes reuse their texts.
    std::vector<RestingLook> looks;
    // What DrawOverCells put around Draw, and what it draws over a cell.
    BodyOf<&Symbol::Draw> overDraw;
    void (*over)(Symbol& symbol, int reel, int segment) = nullptr;
};

// Wraps the symbol's Draw so that `over` draws after each cell, drawn or not: a pack's art above the cells. While that
// wrapping stands alone around the library's Draw, a RestingPass still runs that Draw itself, then `over`.
void DrawOverCells(Symbol& symbol, void (*over)(Symbol& symbol, int reel, int segment));

// One pass of the library's drawer over the resting symbols, in which nothing that a symbol's look depends on changes.
class RestingPass {
public:
    explicit RestingPass(Symbol& symbol);
    RestingPass(const RestingPass&) = delete;
    RestingPass& operator=(const RestingPass&) = delete;
    ~RestingPass() { looks_.pass = outer_; }

    // The symbol's `Draw(reel, segment, sprite, std::nullopt, 1.0)`: a resting cell at its own depth.
    void Draw(int reel, int segment, std::string_view sprite) const {
        if (!direct_) {
            symbol_.Draw(reel, segment, sprite, std::nullopt, 1.0);
            return;
        }
        DrawDirectly(reel, segment, sprite);
        if (over_) over_(symbol_, reel, segment);
    }

private:
    // The library's body of Draw, without the hook.
    void DrawDirectly(int reel, int segment, std::string_view sprite) const;

    Symbol& symbol_;
    RestingLooks& looks_;
    std::uint64_t outer_;
    // Draw keeps the library's body, which the pass runs without the hook, or that body with DrawOverCells' `over` after it.
    bool direct_;
    void (*over_)(Symbol& symbol, int reel, int segment) = nullptr;
};

// The symbol's look in the pass under way, learnt at its first cell; null outside a pass, for a negative symbol, and while a
// layer names or places the symbols. A layer's own resting drawer asks it as the library's does.
RestingLook* PassLook(Symbol& drawer, int symbol);
// Whether the surface has the sprite of a cell that shows the symbol: in a pass, and while the library names and places the
// symbols, asked once for the cells of the symbol that show the same art on the same surface, as the library's Draw asks it.
bool PassSpriteExists(Symbol& drawer, int symbol, Surface& surface, std::string_view sprite);

}  // namespace rw
