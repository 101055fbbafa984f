#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

// The super-symbol families: what the root family gives the families built on it. Reels and segments count from 1.
namespace rw {

// `game.Ext<SingleSourceArt>()`: the attributes whose symbols, standing alone in a cell, are drawn and animate from their
// super symbol's one picture "<symbol>_SS" shrunk into the cell.
struct SingleSourceArt {
    std::vector<std::string> attributes{"Major", "Wild"};
};

// The super-symbol families' games have no meter points of the template: their host draws the meters.
void WithoutMeterPoints(Settings& settings);
// The five-reel, three-row games' panel: both corners of the reels read with the x query, as their scenes give them, no meter
// points, and the message lines and the double-up and denomination buttons where their bezel has them.
void ThreeRowSuperSymbolPanel(Settings& settings, host::Scenes& scenes);

// The symbol takes single-source art: one of those attributes, while the feature keeps one picture per symbol.
bool TakesSingleSourceArt(Game& game, std::optional<int> symbol);
// The cell's visible symbol takes it.
bool CellTakesSingleSourceArt(Game& game, int reel, int segment);
// The whole picture's scale into one cell of the reel: the reel's rows square (or SS_SOURCE_SIZE) of image cells, with the
// feature's divider override or the scene's divider between them.
Point SingleSourceScale(Game& game, int reel);

// `Symbol` as the families draw it: `symbol.Ext<SuperSymbolCells>()`.
struct SuperSymbolCells : Extension<Symbol> {
    // The last movie drawn by Animate still plays.
    bool isAnimating = false;
};

// One cell's static: its own sprite, or single-source art, at the settings' symbol scale times `scale`; an indicator
// without either draws its super symbol; a filler draws nothing.
// The point drawn at, or nothing.
std::optional<Point> DrawCell(Symbol& self, int reel, int segment, std::string_view sprite, int layer, double scale);
// One cell's movie, named as the callers give it; the pop-up scales and offsets apply when both of a pair are given. A
// Major or Wild cell takes the single-source scale times `sourceScale`. True while it, or its super symbol's movie, plays.
bool AnimateCell(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, int layer, std::optional<double> scaleX,
                 std::optional<double> scaleY, std::optional<double> x, std::optional<double> y, double sourceScale);

// What the bell adds: `bell.Ext<SuperSymbolBell>()`.
struct SuperSymbolBell : Extension<Bell> {
    // The super symbols of the screen being presented, each once; empty on entering the bell.
    List<SuperMovieEntry> SuperSymbolTable;
    HOOK(AddSuperSymbol, void(int reel, int segment, SuperSize size));
};

// Sets the bell's SymbolShouldDim and AddSuperSymbol and empties its table on entry.
void InstallSuperSymbolBell(Bell& bell);
// "ReelFade" of the stage over the reels, tinted with the bell's dim, on the layer.
void DrawReelFade(Bell& self, int layer);
// The bright cell above a dim: its smart-loop movie where the layout asks for one, else its static on ReelFade + 1.
void DrawBrightCell(Bell& self, int reel, int segment);
// "common_Dim" over the whole reel area, scaled by a quarter of it, then the cells that stay bright on top.
void DimWholeArea(Bell& self);
// "common_Dim" on each cell that dims, then the super symbols on the reels dimmed as blocks.
void DimCellByCell(Bell& self);

// What the win cycle adds: `winCycle.Ext<SuperSymbolWinCycle>()`.
struct SuperSymbolWinCycle : Extension<WinCycle> {
    // The win indicator in place when the family's module loaded.
    std::remove_const_t<BodyOf<&WinCycle::DrawWinIndicator>> common_DrawWinIndicator;
    // The hidden table set aside while a pop-up or the paytable covers the win cycle.
    std::map<int, std::map<int, bool>> StoredHiddenSSTable;
};

// A win cycle's end that leaves the super symbols broken towards "levelUp" and "paytable", and there sets the hidden table
// aside without the zoom (or under it too, with `underZoom`); towards the bonus's own states it drops the saved symbols. Its
// start puts the table back after "levelUp", on the same terms.
void ParkHiddenTable(WinCycle& self, const State* next, bool underZoom = false);
void RestoreParkedTable(WinCycle& self, const State* last, bool underZoom = false);

// What the main and bonus utility records carry: `utility.Ext<SuperSymbolUtility>()`.
struct SuperSymbolUtility {
    // For the games of the families.
    int stopReelSpinSound = 0;
    bool IsSpinning = false, underscorePlaying = false;
    Grid<bool> BigAnimateMatrix, AboveAnimateMatrix;
    Grid<int> BigSymbols;
    // Per reel, a random whole number 0 to 10 for each cell.
    Grid<int> BigReelAbove;
};

// The record's matrices, and a ClearAnimateMatrix that clears them with the common one.
void InstallSuperSymbolUtility(StageUtility& utility);
// Fills the current stage's BigReelAbove.
void FillSuperSymbolAboveMatrix(Game& game);
// The symbol attributes of the cells, above and below; each reel without rows above gets `rows` random symbols 1 to 9.
void InitWithAboveRows(VisibleSymbolAttr& self, int rows);

}  // namespace rw
