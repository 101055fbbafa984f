// The cells of a stage: its first screen from the layout's initial stops, each super symbol on it given a random symbol;
// after every spin the cells take what the evaluation saw, and every super symbol's static shows again.
#include "common/Library/VisibleSymbolAttr.h"

#include <cctype>

#include "common/Library/Layout.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

// Builds the symbol cells of a stage and refreshes them after a spin. When a first screen is due,
// Init fills the window and the rows around it from the layout's stops, turns super symbol
// indicators into sized values, and copies the window into the cell attributes. The type list made
// here must exist before FillOutSuperSymbol draws from it, so Init runs this step first. UpdateAll
// later rewrites the same cells through UpdateSymbol. Without an evaluator the list is empty.
void SetupSSTypes(VisibleSymbolAttr& self) {
    Game& game = self.game;
    FirstScreens& screens = game.VisibleSymbolAttr->Ext<FirstScreens>();
    GameStage& stage = *game.Stage;
    const int count = game.host.evaluator ? game.host.evaluator->GetSymbolCount(game.StageName()) : 0;
    screens.SSTypes.clear();
    for (int symbol = 1; symbol <= count; ++symbol) {
        const std::string attribute = stage.GetSymbolAttr(symbol);
        if (attribute == "Major" || attribute == "Split" || attribute == "Wild" || attribute == "Bonus") screens.SSTypes.push_back(symbol);
    }
    screens.SSMaxValue = screens.SSTypes.size();
}

// Rewrites the value in place, in whichever grid is passed: window, above or below. The new value
// is two size digits followed by the drawn type; a value under SuperSymbolIndex stays as it is.
void FillOutSuperSymbol(VisibleSymbolAttr& self, int reel, int row, Grid<int>& matrix) {
    Game& game = self.game;
    int& value = matrix[reel][row];
    if (value < Supers(game).SuperSymbolIndex) return;
    const FirstScreens& screens = game.VisibleSymbolAttr->Ext<FirstScreens>();
    std::string size = "22";
    int eligible = screens.SSMaxValue;
    // Only an attribute that names a size ("2x4") gives one.
    if (const std::string attribute = game.Stage->GetSymbolAttr(value); attribute.size() >= 3 &&
                                                                        std::isdigit(static_cast<unsigned char>(attribute[0])) &&
                                                                        std::isdigit(static_cast<unsigned char>(attribute[2]))) {
        size = {attribute[0], attribute[2]};
        // List positions start at 1, so lowering the count drops the last type: with five types, a
        // "2x4" symbol and an SSMinHeight of 3, the draw covers positions 1 to 4.
        if (attribute[2] - '0' > screens.SSMinHeight || game.StageName() == "Bonus") eligible = screens.SSMaxValue - 1;
    }
    // Tall super symbols and the free games' never take the last type; where that leaves none, any type serves, and with
    // no types at all the super symbol shows symbol 0.
    eligible = std::min(eligible, static_cast<int>(screens.SSTypes.size()));
    if (eligible <= 0) eligible = screens.SSTypes.size();
    const int symbol = eligible > 0 ? screens.SSTypes[game.Random(1, eligible)] : 0;
    // The digits are joined, not added: size "24" and symbol 7 give 247. The default size with
    // symbol 0 gives 220, the lowest value that UpdateSymbol's range test takes as a super symbol.
    value = std::stoi(Cat(size, symbol));
}

int InitialStop(Game& game, int reel) {
    return LayoutScenes(game).GetSceneInt(Cat("PRESENTATION.INITIAL_STOP.", game.StageName()), Cat("REEL", reel));
}

// Positions past the strip's end wrap to its start: with 50 stops, position 51 becomes Modulo(50,
// 50) + 1 = 1. The shift by one is there because stops count from 1.
int StripValue(Game& game, int reel, int position) {
    const int count = game.Stage->GetStopCount(reel);
    return game.Stage->GetSymbolFromReel(reel, Modulo(position - 1, count) + 1);
}

void InitVisibleSymbolFromLYT(VisibleSymbolAttr& self) {
    Game& game = self.game;
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= grid.size(); ++reel) {
        const int stop = InitialStop(game, reel);
        // The window starts one past the stop: with stop 10 and three rows it shows positions 11,
        // 12 and 13.
        for (int row = 1; row <= grid[reel].size(); ++row) grid[reel][row] = StripValue(game, reel, stop + row);
    }
}

// Above row 4 touches the window: it shows the initial stop itself.
void InitAboveSymbolFromLYT(VisibleSymbolAttr& self, int reel) {
    Game& game = self.game;
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const int rows = grid[reel].size(), stop = InitialStop(game, reel);
    List<int>& above = grid.Above.Grow(reel);
    above.clear();
    // With stop 10 and three rows this takes positions 8, 9 and 10, so the strip runs unbroken
    // into the window's 11.
    for (int row = 1; row <= rows; ++row) above.push_back(StripValue(game, reel, stop - (rows - row)));
    for (int row = 1; row <= rows; ++row) self.Ext<FirstScreens>().FillOutSuperSymbol(reel, row, grid.Above);
}

// The rows under the window continue the first screen's strip, each strip indicator filled out as above it: the spin draws
// them until they leave, and the host's own rows there belong to its stops, not to the layout's.
void InitBelowSymbolFromLYT(VisibleSymbolAttr& self, int reel) {
    Game& game = self.game;
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const int rows = grid[reel].size(), stop = InitialStop(game, reel);
    List<int>& below = grid.Below.Grow(reel);
    // Only rows the grid already has are filled, so an empty list stays empty. With stop 10 and
    // three rows the first is position 14.
    for (int row = 1; row <= below.size(); ++row) below[row] = StripValue(game, reel, stop + rows + row);
    for (int row = 1; row <= below.size(); ++row) self.Ext<FirstScreens>().FillOutSuperSymbol(reel, row, grid.Below);
}

void Init(VisibleSymbolAttr& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    VisibleSymbolGrid& grid = utility.VisibleSymbols;
    // Leaving here keeps mainFirstInit unset, so the main stage still gets its first screen once
    // the grid has reels.
    if (grid.empty()) return;
    FirstScreens& screens = self.Ext<FirstScreens>();
    // The main stage takes its layout screen once, and a later Init keeps the symbols already in
    // the grid; another stage takes one at each Init.
    const bool first = game.StageName() != "Main" || !screens.mainFirstInit;
    if (first) {
        screens.SetupSSTypes();
        screens.InitVisibleSymbolFromLYT();
    }
    Grid<SymbolCell> cells;
    utility.AboveSymbolAttr.clear();
    utility.BelowSymbolAttr.clear();
    for (int reel = 1; reel <= grid.size(); ++reel) {
        List<SymbolCell>& column = cells.push_back({});
        for (int row = 1; row <= grid[reel].size(); ++row) {
            // Filling comes before the copy, so the cell's index, name and evalIndex hold the
            // finished value, not the strip's indicator.
            if (first) screens.FillOutSuperSymbol(reel, row, grid);
            SymbolCell& cell = column.push_back({});
            cell.index = grid[reel][row];
            cell.name = game.Stage->GetSymbolName(cell.index);
            cell.Ext<SuperSymbolCell>().evalIndex = cell.index;
            cell.Ext<PairedCell>() = {};
        }
        const auto edge = [&](Grid<int>& rows, Grid<SymbolCell>& attributes) {
            List<int>& values = rows.Grow(reel);
            SymbolCell& entry = attributes.Grow(reel).Grow(1);
            entry.index = values.ValueOr(1, 0);
        };
        edge(grid.Above, utility.AboveSymbolAttr);
        edge(grid.Below, utility.BelowSymbolAttr);
        if (first) {
            screens.InitAboveSymbolFromLYT(reel);
            InitBelowSymbolFromLYT(self, reel);
        }
    }
    utility.symbolAttr = std::move(cells);
    if (first && game.StageName() == "Main") screens.mainFirstInit = true;
}

void UpdateSymbol(VisibleSymbolAttr& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    SymbolCell& cell = utility.SymbolAttr().Grow(reel).Grow(segment);
    cell.index = utility.VisibleSymbols[reel][segment];
    cell.name = game.Stage->GetSymbolName(cell.index);
    cell.show = true;
    cell.win = cell.animatedWin = false;
    cell.Ext<SuperSymbolCell>().evalIndex = game.Stage->GetReelPicture(utility.CurrentAct, reel, segment);
    PairedCell& own = cell.Ext<PairedCell>();
    own.drawSmallSuperSymbol = false;
    own.superSymbol = cell.index >= 220 || cell.index == 20;
}

void UpdateAll(VisibleSymbolAttr& self) {
    Game& game = self.game;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    // Cleared first, so that no entry outlives a reel or segment that has left the grid.
    game.HiddenSSTable.clear();
    for (int reel = 1; reel <= visible.size(); ++reel) {
        auto& hidden = game.HiddenSSTable[reel];
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            self.UpdateSymbol(reel, segment);
            hidden[segment] = false;
        }
    }
}

void Load(Game& game) {
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    attributes.Init = Init;
    attributes.UpdateSymbol = UpdateSymbol;
    attributes.UpdateAll = UpdateAll;
    // Init and the fill steps call these through their slots, so a replacement takes effect there;
    // the rows below have no slot, and Init calls their function directly.
    FirstScreens& screens = attributes.Ext<FirstScreens>();
    screens.SetupSSTypes = SetupSSTypes;
    screens.InitVisibleSymbolFromLYT = InitVisibleSymbolFromLYT;
    screens.InitAboveSymbolFromLYT = InitAboveSymbolFromLYT;
    screens.FillOutSuperSymbol = FillOutSuperSymbol;
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
