// At rest a block flagged as big is one 2x2 picture through its tile mapper; the others draw their four cells.
#include "common/MainUtility/MainDrawSymbols.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Reel.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// GetBigSymbol's body, once the cell that names the block is known.
std::string BigPicture(DrawSymbols& self, int reel, int segment, BlockCell named) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, named.reel, named.segment);
    if (symbol && game.Symbol->Attr(*symbol, "Royal") && !BlocksOf(game).InactiveBlocks[BlockOfCell(reel, segment)]) return "ReelTextureLP";
    return Cat(self.GetSpriteForSegment(named.reel, named.segment), "_2x2");
}

std::string GetBigSymbol(DrawSymbols& self, int reel, int segment) {
    return BigPicture(self, reel, segment, BlocksOf(self.game).CheckForWild(reel, segment));
}

// Whether GetBigSymbol and what it asks keep the family's and the library's bodies, unwatched: its answer then changes
// only with the block's shown symbols, their attributes, whether the block is dimmed and the name of the cell that names it.
bool KeepsBigSymbols(DrawSymbols& self) {
    Game& game = self.game;
    const auto& big = self.Ext<BlockDrawSymbols>().GetBigSymbol;
    return big.IsPlain(&GetBigSymbol) && NamesCellsBySymbol(self) && KeepsCheckForWild(BlocksOf(game)) && AttrAsksStage(*game.Symbol) &&
           AsksEvaluatorForAttributes(*game.Stage) && game.host.evaluator;
}

// A block's picture and what it was worked out from: `self.Ext<KeptBigSymbols>()`, by block.
struct KeptBigSymbol {
    bool known = false;
    std::uint64_t symbols = 0;
    const GameStage* stage = nullptr;
    BlockShown shown;
    bool inactive = false;
    BlockCell named;
    std::string name, picture;
};

struct KeptBigSymbols {
    std::array<KeptBigSymbol, BlockCount> blocks;
};

// GetBigSymbol's answer for the block whose top-left cell this is, kept while KeepsBigSymbols holds; else held in `room`.
std::string_view BigSymbol(DrawSymbols& self, int reel, int segment, std::string& room) {
    if (!KeepsBigSymbols(self)) return room = self.Ext<BlockDrawSymbols>().GetBigSymbol(reel, segment);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int block = BlockOfCell(reel, segment);
    KeptBigSymbol& kept = self.Ext<KeptBigSymbols>().blocks.at(block - 1);
    const std::uint64_t symbols = game.host.evaluator->SymbolGeneration();
    const BlockShown shown = ShownInBlock(utility.VisibleSymbols, reel, segment);
    const bool inactive = BlocksOf(game).InactiveBlocks[block];
    const auto nameAt = [&](BlockCell cell) { return FindCell(utility.SymbolAttr(), cell.reel, cell.segment); };
    if (kept.known && kept.symbols == symbols && kept.stage == game.Stage.get() && kept.shown == shown && kept.inactive == inactive)
        if (const SymbolCell* const named = nameAt(kept.named); named && named->name == kept.name) return kept.picture;
    kept.known = false;
    const BlockCell named = BlocksOf(game).CheckForWild(reel, segment);
    room = BigPicture(self, reel, segment, named);
    const SymbolCell* const namedCell = nameAt(named);
    if (!namedCell) return room;
    // Assigned in place, so that the texts keep their room.
    kept.known = true, kept.symbols = symbols, kept.stage = game.Stage.get(), kept.shown = shown, kept.inactive = inactive;
    kept.named = named;
    kept.name.assign(namedCell->name), kept.picture.assign(room);
    return kept.picture;
}

// Whether the `left` characters at `a` and `b` are the same, a `Word` at a time, moving past those compared.
template <class Word>
bool SameWords(const char*& a, const char*& b, std::size_t& left) {
    for (; left >= sizeof(Word); left -= sizeof(Word), a += sizeof(Word), b += sizeof(Word)) {
        Word x, y;
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        if (x != y) return false;
    }
    return true;
}

// Whether two names are the same, eight, four, two and one characters at a time: every resting frame compares each cell's,
// and the library's call costs more than these short texts.
bool SameName(std::string_view kept, std::string_view now) {
    if (kept.size() != now.size()) return false;
    const char *a = kept.data(), *b = now.data();
    std::size_t left = kept.size();
    return SameWords<std::uint64_t>(a, b, left) && SameWords<std::uint32_t>(a, b, left) && SameWords<std::uint16_t>(a, b, left) &&
           SameWords<std::uint8_t>(a, b, left);
}

// A column of the window as its resting cells read it: the symbols shown, and the attribute cells' flags and names.
struct KeptColumn {
    std::vector<int> shown;
    std::vector<std::pair<bool, std::string>> cells;

    // In loops rather than through std::equal, whose comparison of a few numbers is a library call too.
    bool Holds(const List<int>& nowShown, const List<SymbolCell>& now) const {
        if (std::size_t(nowShown.size()) != shown.size() || std::size_t(now.size()) != cells.size()) return false;
        const auto shownNow = nowShown.begin();
        for (std::size_t at = 0; at < shown.size(); ++at)
            if (shown[at] != shownNow[at]) return false;
        const auto cellsNow = now.begin();
        for (std::size_t at = 0; at < cells.size(); ++at)
            if (cells[at].first != cellsNow[at].show || !SameName(cells[at].second, cellsNow[at].name)) return false;
        return true;
    }
    // Assigned in place, so that the names keep their room.
    void Learn(const List<int>& nowShown, const List<SymbolCell>& now) {
        shown.assign(nowShown.begin(), nowShown.end());
        cells.resize(now.size());
        for (int segment = 1; segment <= now.size(); ++segment)
            cells[segment - 1].first = now[segment].show, cells[segment - 1].second.assign(now[segment].name);
    }
};

// A draw of a resting reel: a cell's sprite on the symbols' surface, or a block's picture on the stage, at its cell's point
// moved by `offset`; the record holds the rest of what the host is handed.
struct KeptDraw {
    int segment = 0;
    bool block = false;
    std::string sprite, key;
    Point offset;
    host::SpriteDraw record;
};

// What a reel's resting cells drew, drawn again while all that it was drawn from stays: the era of the symbols' looks, the
// layout, the blocks' flags and scale, and its column, with the next where one of its blocks is drawn whole. The points are
// read afresh.
struct KeptReel {
    bool known = false;
    std::uint64_t era = 0, writes = 0;
    BlockFlags big, inactive;
    int bigReels = 0;
    Point bigScale;
    std::array<KeptColumn, 2> columns;
    int columnsRead = 1;
    // The first `drawn` of them; the others keep their names' room.
    std::vector<KeptDraw> draws;
    std::size_t drawn = 0;

    KeptDraw& Add() {
        if (drawn == draws.size()) draws.emplace_back();
        return draws[drawn++];
    }
};

// `self.Ext<KeptReels>()`: by reel, grown to the reels shown.
struct KeptReels {
    std::vector<KeptReel> reels;

    KeptReel& At(int reel) {
        if (reels.size() < std::size_t(reel)) reels.resize(reel);
        return reels[reel - 1];
    }
};

// Whether a kept reel may be drawn again as it was: its cells are named by their symbols, keyed by the family's GetSpriteObj
// and drawn straight to the screen, and so are its blocks' pictures, from the family's bodies.
bool DrawsKept(DrawSymbols& self, const KeptReel& kept, const RestingCells::Shared& shared) {
    return shared.keptKeys && NamesCellsBySymbol(self) && DrawsStraight(*shared.surface) &&
           (kept.columnsRead < 2 || (KeepsBigSymbols(self) && DrawsStraight(*self.game.Stage)));
}

// The window's columns and what the blocks read, as one frame's resting drawer sees them.
struct RestingWindow {
    const VisibleSymbolGrid& visible;
    const Grid<SymbolCell>& attributes;
    const BlockUtility& blocks;
    const BlockGeometry& geometry;

    bool Holds(const KeptColumn& column, int reel) const {
        const List<int>* const shown = visible.Find(reel);
        const List<SymbolCell>* const cells = attributes.Find(reel);
        return shown && cells && column.Holds(*shown, *cells);
    }
    bool Holds(const KeptReel& kept, const RestingCells& cells, int reel) const {
        return kept.known && kept.era == cells.Era() && kept.writes == Tree::Writes() && kept.big == blocks.BigSymbols &&
               kept.inactive == blocks.InactiveBlocks && kept.bigReels == geometry.numOfBigReels &&
               kept.bigScale == geometry.BigSymbolScale && Holds(kept.columns[0], reel) &&
               (kept.columnsRead < 2 || Holds(kept.columns[1], reel + 1));
    }
    // What the reel was drawn from, after it was drawn; a reel whose block reaches past the window is not kept.
    void Learn(KeptReel& kept, const RestingCells& cells, int reel, std::uint64_t writes) const {
        for (int column = 0; column < kept.columnsRead; ++column) {
            const List<int>* const shown = visible.Find(reel + column);
            const List<SymbolCell>* const named = attributes.Find(reel + column);
            if (!shown || !named) return;
            kept.columns[column].Learn(*shown, *named);
        }
        if (Tree::Writes() != writes) return;
        kept.known = true, kept.era = cells.Era(), kept.writes = writes;
        kept.big = blocks.BigSymbols, kept.inactive = blocks.InactiveBlocks;
        kept.bigReels = geometry.numOfBigReels, kept.bigScale = geometry.BigSymbolScale;
    }
};

// The reel's cells as they were drawn when it was kept, at their points now.
void DrawKept(Game& game, KeptReel& kept, const RestingCells::Shared& shared, int reel) {
    for (std::size_t at = 0; at < kept.drawn; ++at) {
        KeptDraw& draw = kept.draws[at];
        const CellPoint& point = (draw.block ? ActiveSettings(game) : *shared.settings).Cell(reel, draw.segment);
        draw.record.x = point.x + draw.offset.x, draw.record.y = point.y + draw.offset.y;
        draw.record.renderKey = draw.key;
        (draw.block ? *game.Stage : *shared.surface).screen->DrawSprite(draw.sprite, draw.record);
    }
}

// The reel's cells: a block flagged as big as one picture at its top-left cell, the others each by itself. Where `learning`
// is given, what they drew is kept in it where that holds.
void DrawReel(DrawSymbols& self, RestingCells& cells, const RestingWindow& window, int reel, KeptReel* learning) {
    Game& game = self.game;
    const bool cellNames = NamesCellsBySymbol(self);
    const std::uint64_t writes = Tree::Writes();
    bool holds = learning && cellNames;
    if (learning) learning->known = false, learning->drawn = 0, learning->columnsRead = 1;
    for (int segment = 1; segment <= window.visible[reel].size(); ++segment) {
        const SymbolCell* const cell = FindCell(window.attributes, reel, segment);
        if (!cell || !cell->show) continue;
        const int block = BlockOfCell(reel, segment);
        if (!window.blocks.BigSymbols[block]) {
            std::string room;
            const std::string_view sprite = cellNames ? std::string_view(cell->name) : (room = self.GetSpriteForSegment(reel, segment));
            const std::optional<RestingCells::Placing> placing = cells.Draw(reel, segment, sprite);
            holds = holds && placing.has_value();
            if (holds && placing->drawn) {
                KeptDraw& draw = learning->Add();
                draw.segment = segment, draw.block = false;
                draw.sprite.assign(sprite), draw.key.assign(placing->key);
                draw.offset = {placing->look.x, placing->look.y};
                draw.record = {{.layer = placing->layer, .scaleX = placing->look.scaleX, .scaleY = placing->look.scaleY},
                               Surface::GenerateColor(1, 1, 1, 1)};
            }
            continue;
        }
        if (reel % 2 == 0 || segment % 2 == 0) continue;
        const CellPoint& point = ActiveSettings(game).Cell(reel, segment);
        holds = holds && KeepsBigSymbols(self);
        std::string room;
        const std::string_view picture = BigSymbol(self, reel, segment, room);
        const int layer = BlockSymbolOf(game).Shared(game).staticLayer;
        const Point scale = window.geometry.BigSymbolScale;
        const std::string key = FlatKey((block - 1) % 3 + 1, block > window.geometry.numOfBigReels ? 2 : 1);
        game.Stage->DrawSprite(picture, point.x, point.y, layer, std::nullopt, nullptr, scale.x, scale.y, {.renderKey = key});
        if (holds) {
            KeptDraw& draw = learning->Add();
            draw.segment = segment, draw.block = true;
            draw.sprite.assign(picture), draw.key.assign(key);
            draw.offset = {};
            draw.record = {{.layer = layer, .scaleX = scale.x, .scaleY = scale.y}};
            learning->columnsRead = 2;
        }
    }
    if (holds) window.Learn(*learning, cells, reel, writes);
}

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    const RestingWindow window{
        .visible = utility.VisibleSymbols, .attributes = utility.SymbolAttr(), .blocks = BlocksOf(game), .geometry = BlockGeometryOf(game)};
    {
        // The overlay that follows may change what the symbols look like.
        const RestingPass pass(*game.Symbol);
        RestingCells cells(game);
        // Whether the cells' drawing lasts beyond this pass.
        const RestingCells::Shared* const lasting = cells.Era() ? cells.Straight() : nullptr;
        KeptReels* const reels = lasting ? &self.Ext<KeptReels>() : nullptr;
        for (int reel = 1; reel <= window.visible.size(); ++reel) {
            // What the reel is drawn from is compared at each reel, as the hooks after a reel may change any of it.
            KeptReel* const kept = reels ? &reels->At(reel) : nullptr;
            if (kept && window.Holds(*kept, cells, reel) && DrawsKept(self, *kept, *lasting))
                DrawKept(game, *kept, *lasting, reel);
            else
                DrawReel(self, cells, window, reel, kept);
            if (game.Reel->ShouldDrawOversizedAboveBelow()) self.DrawOversizedSymbols(reel);
        }
    }
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

void Load(Game& game) {
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    draw.exec = Draw;
    draw.Ext<BlockDrawSymbols>().GetBigSymbol = GetBigSymbol;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
