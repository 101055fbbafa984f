#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Library/Generations.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

namespace rw {

struct GameStage;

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
    // The layer of its resting cells, once the library's pass has drawn one in the era.
    Maybe<int> restingLayer;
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
    Maybe<int> staticLayer, oversizedLayer;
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

// A reel's cells as a pass of the library drew them by name, in an era whose looks outlast the pass: by segment, what each
// was drawn from (the symbol shown, and its name where it shows) and its draw, at its point moved by its look.
struct RestingColumn {
    bool known = false;
    std::uint64_t era = 0;
    std::string_view renderKey;
    struct Cell {
        int shown = 0;
        bool shows = false, drawn = false;
        std::string name;
        Point offset;
        host::SpriteDraw record;
    };
    std::vector<Cell> cells;
};

// A pack's art over a resting cell; `shown` is the cell's value in the visible grid where a pass knows it, else null.
using OverCell = void (*)(Symbol& symbol, int reel, int segment, const int* shown);
// The least value shown in a cell that a pack's art may go over, asked once a pass: none where it may go over any cell.
using OverFrom = std::optional<int> (*)(Symbol& symbol);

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
    // What DrawOverCells put around Draw, what it draws over a cell, and over which cells.
    BodyOf<&Symbol::Draw> overDraw;
    OverCell over = nullptr;
    OverFrom overFrom = nullptr;
    // By reel.
    std::vector<RestingColumn> columns;
};

// Wraps the symbol's Draw so that `over` draws after each cell, drawn or not: a pack's art above the cells. While that
// wrapping stands alone around the library's Draw, a RestingPass still runs that Draw itself, then `over`, and passes by
// the cells whose shown value lies below what `from` answers for the pass.
void DrawOverCells(Symbol& symbol, OverCell over, OverFrom from = nullptr);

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
        if (over_) DrawOver(reel, segment, FindCell(*visible_, reel, segment));
    }

    // The pass's cells of one reel, whose shown symbols are found once. A cell whose symbol the pass has drawn in the era,
    // with the same art on the same surface, is drawn from what was learnt then; the others go through the pass's Draw. It
    // lasts while the reel's shown symbols do: a drawer that lets a layer replace the visible grid between cells makes one
    // for each cell.
    class Column {
    public:
        Column(const RestingPass& pass, int reel) : pass_(pass), reel_(reel), shown_(pass.visible_ ? pass.visible_->Find(reel) : nullptr) {}

        void Draw(int segment, std::string_view sprite) const {
            const int* const shown = shown_ ? shown_->Find(segment) : nullptr;
            const RestingLook* const look = pass_.KnownLook(shown, sprite);
            if (!look) {
                pass_.Draw(reel_, segment, sprite);
                return;
            }
            if (look->spriteExists) pass_.DrawKnown(*look, reel_, segment, sprite);
            if (pass_.over_) pass_.DrawOver(reel_, segment, shown);
        }

        // The first `segments` cells of the reel that show, each by the name that it holds, as Draw draws them. Where the pass
        // runs the library's Draw itself in an era that outlasts it, and its surface hands sprites straight to the screen, the
        // cells are drawn as the last pass drew them up to the first that differs, and learnt again from there.
        void DrawNamed(const List<SymbolCell>& cells, int segments) const {
            const int from = pass_.DrawKept(reel_, shown_, cells, segments);
            for (int segment = from; segment <= segments; ++segment)
                if (const SymbolCell* const cell = cells.Find(segment); cell && cell->show) Draw(segment, cell->name);
            if (from <= segments) pass_.Learn(reel_, shown_, cells, segments);
        }

    private:
        const RestingPass& pass_;
        int reel_;
        const List<int>* shown_;
    };

private:
    // The library's body of Draw, without the hook.
    void DrawDirectly(int reel, int segment, std::string_view sprite) const;

    // The reel's kept cells, where they may be kept, else null.
    RestingColumn* Keeping(int reel) const;
    // Draws the reel's first `segments` cells as they were kept, up to the first that shows another symbol or name, or is
    // hidden or shown where it was not, or whose surface no longer hands sprites straight to the screen: the first segment
    // left to draw.
    int DrawKept(int reel, const List<int>* shown, const List<SymbolCell>& cells, int segments) const;
    // What the first `segments` cells were drawn from and how, now that they are drawn; a cell whose look the pass does not
    // know leaves the reel unkept.
    void Learn(int reel, const List<int>* shown, const List<SymbolCell>& cells, int segments) const;

    // The look of a shown symbol that the pass's own Draw learnt in the era for this art on the pass's surface, else null.
    const RestingLook* KnownLook(const int* symbol, std::string_view sprite) const {
        const RestingLooks& known = looks_;
        if (!symbol || *symbol < 0 || *symbol >= std::ssize(known.looks) || known.scene.pass != known.pass) return nullptr;
        const RestingLook& look = known.looks[*symbol];
        return look.era == known.era && look.restingLayer && look.surface == known.scene.surface && look.sprite == sprite ? &look : nullptr;
    }

    // The pack's art over a cell, unless the cell's shown value lies below all that it goes over in the pass.
    void DrawOver(int reel, int segment, const int* shown) const {
        if (!shown || !overFrom_ || *shown >= *overFrom_) over_(symbol_, reel, segment, shown);
    }

    // What DrawDirectly draws for a known look whose art exists.
    void DrawKnown(const RestingLook& look, int reel, int segment, std::string_view sprite) const {
        const RestingScene& scene = looks_.scene;
        const CellPoint& cell = scene.settings->Cell(reel, segment);
        scene.surface->DrawSprite(sprite, cell.x + look.properties.x, cell.y + look.properties.y, *look.restingLayer,
                                  Surface::GenerateColor(1, 1, 1, 1), nullptr, look.properties.scaleX, look.properties.scaleY,
                                  {.renderKey = scene.renderKey});
    }

    Symbol& symbol_;
    RestingLooks& looks_;
    std::uint64_t outer_;
    // Draw keeps the library's body, which the pass runs without the hook, or that body with DrawOverCells' `over` after it.
    bool direct_;
    OverCell over_ = nullptr;
    Maybe<int> overFrom_;
    // The symbols shown, where the pass runs the library's Draw itself.
    const VisibleSymbolGrid* visible_ = nullptr;
};

// The symbol's look in the pass under way, learnt at its first cell; null outside a pass, for a negative symbol, and while a
// layer names or places the symbols. A layer's own resting drawer asks it as the library's does.
RestingLook* PassLook(Symbol& drawer, int symbol);
// Whether the surface has the sprite of a cell that shows the symbol: in a pass, and while the library names and places the
// symbols, asked once for the cells of the symbol that show the same art on the same surface, as the library's Draw asks it.
bool PassSpriteExists(Symbol& drawer, int symbol, Surface& surface, std::string_view sprite);
// The era of the pass under way while its looks outlast the pass, else 0: what PassLook and PassSpriteExists answered for the
// symbols' surface in a pass of that era, a later pass of the same era answers alike.
std::uint64_t LastingPassEra(Symbol& drawer);

}  // namespace rw
