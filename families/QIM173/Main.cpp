// The family's root: the block records of both stages, the tile-mapper setter, the cells that name a block, and the
// start-up tests that the block pictures change.
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM173/QIM173.h"
#include "host/Host.h"

namespace rw {

// Ties the family's block pictures to both stages. Loading puts the block functions into the main
// and the bonus utility, whose block records are reached through BlocksOf. The states move a
// picture by calling SetTileMapperValues, which writes the flat and the extruded mapper alike and
// hands both to the screens. Awards number their blocks from 0 while flags and definitions number
// them from 1, so code that goes from one to the other adds 1. An award without a block record
// yields a shared empty list.
const List<int>& BlocksOf(const host::Award& award) {
    static const List<int> none;
    const BlockAward* const blocks = award.FindExt<BlockAward>();
    return blocks ? blocks->blocks : none;
}

BlockGeometry& BlockGeometryOf(Game& game) {
    return ActiveSettings(game).Ext<BlockGeometry>();
}

BlockUtility& BlocksOf(StageUtility& utility) {
    return utility.Ext<BlockUtility>();
}

BlockUtility& BlocksOf(Game& game) {
    return BlocksOf(game.Utility());
}

namespace {

// By block column, then block row, as FlatKeys in QIM173.h.
constexpr std::array<std::array<std::string_view, 2>, 3> ExtrudedKeys{
    {{"TILEMAPPER3D1_1", "TILEMAPPER3D1_2"}, {"TILEMAPPER3D2_1", "TILEMAPPER3D2_2"}, {"TILEMAPPER3D3_1", "TILEMAPPER3D3_2"}}};

bool Kept(int tileReel, int tileSegment) {
    return !KeptFlatKey(tileReel, tileSegment).empty();
}

}  // namespace

std::string FlatKey(int tileReel, int tileSegment) {
    if (Kept(tileReel, tileSegment)) return std::string(KeptFlatKey(tileReel, tileSegment));
    return Cat("TILEMAPPER", tileReel, "_", tileSegment);
}

std::string ExtrudedKey(int tileReel, int tileSegment) {
    // The table is indexed without a range check, so KeptFlatKey may name a key only for columns 1
    // to 3 and rows 1 to 2. Column 2, row 1 gives TILEMAPPER3D2_1.
    if (Kept(tileReel, tileSegment)) return std::string(ExtrudedKeys[tileReel - 1][tileSegment - 1]);
    return Cat("TILEMAPPER3D", tileReel, "_", tileSegment);
}

namespace {

BlockShared AskShared(Game& game) {
    const Tree& cutoff = game.LYT.Find("SPINNER.CUTOFF_WINDOW_OFFSET");
    return {.cutoffTop = cutoff.Number("TOP", 0), .cutoffBottom = cutoff.Number("BOTTOM", 0), .staticLayer = game.Layer("SymbolStatic")};
}

}  // namespace

const BlockShared& BlockSymbol::Shared(Game& game) {
    return shared_.Of([&] { return AskShared(game); });
}

void SendTileMappers(Game& game, int tileReel, int tileSegment) {
    TileMappers& mappers = game.Ext<TileMappers>();
    // A screen that is absent is passed over, and the others still get both mappers.
    for (host::Screen* screen : {game.host.Stage("Main"), game.host.Stage("Bonus"), game.host.shared})
        if (screen) {
            screen->SetTileMapper(FlatKey(tileReel, tileSegment), mappers.Flat(tileReel, tileSegment));
            screen->SetTileMapper(ExtrudedKey(tileReel, tileSegment), mappers.Extruded(tileReel, tileSegment));
        }
}

// Takes the block's upper left cell and answers in the order upper left, upper right, lower left,
// lower right. A cell that is not there becomes an empty value, so two answers can still be
// compared; the win cycle does that to tell whether a kept movie name still holds.
BlockShown ShownInBlock(const VisibleSymbolGrid& visible, int reel, int segment) {
    const auto at = [&](int atReel, int atSegment) {
        const int* const symbol = FindCell(visible, atReel, atSegment);
        return symbol ? std::optional(*symbol) : std::nullopt;
    };
    return {at(reel, segment), at(reel + 1, segment), at(reel, segment + 1), at(reel + 1, segment + 1)};
}

void ResetBlocks(BlockUtility& blocks) {
    blocks.InactiveBlocks = BlockFlags::All(true);
    blocks.BigSymbols = blocks.AnimateSymbols = BlockFlags::All(false);
}

// Darkens every block before lighting the award's own, so nothing stays lit from the award before.
// Blocks 0 and 4 of an award clear flags 1 and 5.
void LightAward(BlockUtility& blocks, const host::Award& award) {
    blocks.InactiveBlocks = BlockFlags::All(true);
    for (const int block : BlocksOf(award)) blocks.InactiveBlocks[block + 1] = false;
}

bool AwardIs(Game& game, const host::Award& award, std::string_view attribute) {
    return game.Symbol->Attr(award.type, attribute);
}

bool IsTrigger(Game& game, const host::Award& award) {
    return AwardIs(game, award, "Bonus") || AwardIs(game, award, "Pick");
}

namespace {

// Both mappers get the same four values, which lets callers read the flat one and have it stand
// for the pair. The sending comes last, once both are complete.
void SetTileMapperValues(StageUtility& self, int tileReel, int tileSegment, double xangle, double yangle, double xscale, double yscale) {
    Game& game = self.game;
    TileMappers& mappers = game.Ext<TileMappers>();
    for (host::TileMapper* mapper : {&mappers.Flat(tileReel, tileSegment), &mappers.Extruded(tileReel, tileSegment)}) {
        mapper->xangle = xangle;
        mapper->yangle = yangle;
        mapper->xscale = xscale;
        mapper->yscale = yscale;
    }
    SendTileMappers(game, tileReel, tileSegment);
}

// Finds the cell whose symbol names a block that may be partly wild. The upper left cell is the
// fallback and is not tested itself: for a block at reel 3, segment 1 with a wild at reel 4,
// segment 1, the answer is reel 3, segment 2.
BlockCell CheckForWild(StageUtility& self, int reel, int segment) {
    Game& game = self.game;
    for (const BlockCell cell : {BlockCell{reel + 1, segment}, BlockCell{reel, segment + 1}, BlockCell{reel + 1, segment + 1}})
        if (!CellCarries(game, cell.reel, cell.segment, "Wild")) return cell;
    return {reel, segment};
}

// Here the reel is the block's right-hand column. Reel 4 with half 2 looks at reels 3 and 4,
// segments 3 and 4. A missing cell makes the block not full, yet the name of the cell at the given
// reel is returned either way.
std::pair<bool, std::string> CheckForBonusSymbol(StageUtility& self, int reel, int half) {
    Game& game = self.game;
    const int segment = half == 2 ? 3 : 1;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    bool full = true;
    for (const BlockCell cell :
         {BlockCell{reel - 1, segment}, BlockCell{reel, segment}, BlockCell{reel - 1, segment + 1}, BlockCell{reel, segment + 1}}) {
        const int* const symbol = FindCell(visible, cell.reel, cell.segment);
        full = full && symbol && game.Symbol->Attr(*symbol, "Bonus");
    }
    const int* const named = FindCell(visible, reel, segment);
    return {full, named ? game.Stage->GetSymbolName(*named) : std::string()};
}

// The light presentation is for games without win movies: this family's are the 2x2 ones.
bool WinAnimationExists(Game& game) {
    // Symbol 1 stands in for the whole set: its movies alone decide the answer.
    const std::string name = game.Stage->GetSymbolName(1);
    const std::string block = Cat(name, "_2x2");
    return game.Slot->MovieExists(block) || game.Stage->MovieExists(block) || game.Stage->MovieExists(Cat(name, "WinCycle"));
}

void NoRollupPopUp(Previous<&Game::overrideMobileOpTags> previous, Game& game) {
    // The earlier body runs first, so that nothing it sets can turn the pop-up on again.
    previous(game);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
}

}  // namespace

// The win cycle asks this before it reuses movie names. Once CheckForWild has been replaced, a
// name worked out earlier could be wrong.
bool KeepsCheckForWild(const BlockUtility& blocks) {
    return blocks.CheckForWild.IsPlain(&CheckForWild);
}

void InstallBlockUtility(StageUtility& utility) {
    BlockUtility& blocks = BlocksOf(utility);
    blocks.SetTileMapperValues = SetTileMapperValues;
    blocks.CheckForWild = CheckForWild;
    blocks.CheckForBonusSymbol = CheckForBonusSymbol;
}

namespace {

void Load(Game& game) {
    InstallBlockUtility(*game.MainUtility);
    InstallBlockUtility(*game.BonusUtility);
    game.winAnimationExists = WinAnimationExists;
    game.overrideMobileOpTags.Wrap(NoRollupPopUp);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
