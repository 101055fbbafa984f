// The per-cell attributes of the resting symbols, and the stacks that let a presentation change one for all cells and
// put it back.
#include "common/Library/VisibleSymbolAttr.h"

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolsInitialiser.h"

namespace rw {

// Each link of the chain may be absent, and the hook itself may be unset; a non-null result means
// that VisibleSymbols can be called on it at once.
SpinnerInit* VisibleSymbolsInitialiser(StageUtility& utility) {
    if (!utility.ReelSpinner || !utility.ReelSpinner->Start || !utility.ReelSpinner->Start->Init) return nullptr;
    SpinnerInit& init = *utility.ReelSpinner->Start->Init;
    return init.VisibleSymbols ? &init : nullptr;
}

namespace {

// Fields other than the index and the name keep the defaults of SymbolCell.
SymbolCell CellOf(GameStage& stage, int symbol) {
    SymbolCell cell;
    cell.index = symbol;
    cell.name = stage.GetSymbolName(symbol);
    return cell;
}

// Rebuilds the whole grid of the stage in play from its visible symbols, so marks and hidden
// states of the former cells are lost. With no visible symbols yet, the attributes stay as they
// were.
void Init(VisibleSymbolAttr& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (utility.VisibleSymbols.empty()) return;

    Grid<SymbolCell> cells;
    for (const List<int>& reel : utility.VisibleSymbols) {
        List<SymbolCell>& column = cells.push_back({});
        for (const int symbol : reel) column.push_back(CellOf(*game.Stage, symbol));
    }
    // The finished grid is stored before the two calls below, so that they find the new cells in
    // place and can add to them or change them.
    utility.symbolAttr = std::move(cells);
    self.InitAboveBelow();
    if (SpinnerInit* const init = VisibleSymbolsInitialiser(utility)) init->VisibleSymbols();
}

// Keeps `winningSymbol` and any field a layer added: only the win cycle and those layers write them.
void UpdateSymbol(VisibleSymbolAttr& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // Grow adds the reel or the cell when the grid does not have it yet, so this also works for a
    // position that Init did not cover.
    SymbolCell& cell = utility.SymbolAttr().Grow(reel).Grow(segment);
    cell.index = utility.VisibleSymbols[reel][segment];
    cell.name = game.Stage->GetSymbolName(cell.index);
    cell.show = true;
    // The win marks belonged to the symbol that was here before, so they do not carry over to the
    // new one.
    cell.win = cell.animatedWin = false;
}

// Takes its bounds from the visible symbols, not from the host's counts, and goes through the
// hook, so a replaced UpdateSymbol runs for each cell.
void UpdateAll(VisibleSymbolAttr& self) {
    const VisibleSymbolGrid& visible = self.game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) self.UpdateSymbol(reel, segment);
}

// Unlike UpdateSymbol, this does not grow the grid: the cell must already be there.
void Show(VisibleSymbolAttr& self, int reel, int segment) {
    self.game.Utility().SymbolAttr()[reel][segment].show = true;
}

void Hide(VisibleSymbolAttr& self, int reel, int segment) {
    self.game.Utility().SymbolAttr()[reel][segment].show = false;
}

// The cells by the host's reel and segment counts.
template <class Visit>
void ForEachPosition(Game& game, Visit visit) {
    // Reels and segments count from 1, as in the grids that the visitors index.
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) visit(reel, segment);
}

void ShowAll(VisibleSymbolAttr& self) {
    // Calls the hook instead of setting the field, so a layer that replaces Show sees each cell;
    // HideAll does the same with Hide.
    ForEachPosition(self.game, [&](int reel, int segment) { self.Show(reel, segment); });
}

void HideAll(VisibleSymbolAttr& self) {
    ForEachPosition(self.game, [&](int reel, int segment) { self.Hide(reel, segment); });
}

// A winning symbol whose name has no movie on the stage stays shown. The animatedWin marks are
// left as they are.
void HideAllAnimatedWinningSymbols(VisibleSymbolAttr& self) {
    Game& game = self.game;
    ForEachPosition(game, [&](int reel, int segment) {
        const SymbolCell& cell = game.Utility().SymbolAttr()[reel][segment];
        if (cell.animatedWin && game.Stage->MovieExists(cell.name)) self.Hide(reel, segment);
    });
}

// Saves the field of every cell as one matrix on the stage's stack for that field, then sets it to
// clear in all of them. Pushes nest: after two of them, the first pop brings back what the first
// push had set, and the second pop the original values. On a stage without stacks nothing is saved
// or changed.
void PushAttribState(VisibleSymbolAttr& self, const CellField& field, const std::any& clear) {
    Game& game = self.game;
    auto* const stacks = self.StacksOfStage();
    if (!stacks) return;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    Grid<std::any> saved;
    ForEachPosition(game, [&](int reel, int segment) {
        SymbolCell& cell = cells[reel][segment];
        // The old value must be read before the write below replaces it.
        saved.Grow(reel).Grow(segment) = field.read(cell);
        field.write(cell, clear);
    });
    (*stacks)[&field].push_back(std::move(saved));
}

// Undoes the latest push of this field on the stage in play. A pop without a matching push changes
// nothing.
void PopAttribState(VisibleSymbolAttr& self, const CellField& field) {
    auto* const stacks = self.StacksOfStage();
    if (!stacks) return;
    // Stacks are keyed by the field's address, so a pop must pass the same CellField object as the
    // push; an equal copy finds no stack.
    const auto found = stacks->find(&field);
    if (found == stacks->end() || found->second.empty()) return;
    const Grid<std::any> saved = found->second.Remove(found->second.size());
    Grid<SymbolCell>& cells = self.game.Utility().SymbolAttr();
    // A matrix saved on a stage of other dimensions restores only the cells that both have.
    for (int reel = 1; reel <= saved.size(); ++reel)
        for (int segment = 1; segment <= saved[reel].size(); ++segment)
            if (SymbolCell* const cell = FindCell(cells, reel, segment)) field.write(*cell, saved[reel][segment]);
}

// Drops the newest saved matrix without writing it back: the cells keep their present values, and
// matrices pushed earlier stay on the stack.
void ClearAttribState(VisibleSymbolAttr& self, const CellField& field) {
    auto* const stacks = self.StacksOfStage();
    if (!stacks) return;
    const auto found = stacks->find(&field);
    if (found != stacks->end() && !found->second.empty()) found->second.Remove(found->second.size());
}

// Main and Bonus have separate stacks, so a push made on one is never popped on the other. Any
// other stage gives null, which the callers must check.
std::map<const CellField*, VisibleSymbolAttr::Stack>* StacksOfStage(VisibleSymbolAttr& self) {
    const std::string_view stage = self.game.StageName();
    return stage == "Main" ? &self.AttribStack.Main : stage == "Bonus" ? &self.AttribStack.Bonus : nullptr;
}

// A stage utility builds its symbol attributes when they are first read.
void BuildSymbolAttr(StageUtility& self) {
    self.game.VisibleSymbolAttr->Init();
}

void Load(Game& game) {
    // Only utilities that exist by now get the builder, so they must be made before this module
    // loads.
    for (StageUtility* const utility : {game.MainUtility.get(), game.BonusUtility.get()})
        if (utility) utility->BuildSymbolAttr = BuildSymbolAttr;
    game.VisibleSymbolAttr = game.Make<VisibleSymbolAttr>();
    VisibleSymbolAttr& attr = *game.VisibleSymbolAttr;
    attr.Init = Init;
    attr.UpdateSymbol = UpdateSymbol;
    attr.UpdateAll = UpdateAll;
    attr.Show = Show;
    attr.Hide = Hide;
    attr.ShowAll = ShowAll;
    attr.HideAll = HideAll;
    attr.HideAllAnimatedWinningSymbols = HideAllAnimatedWinningSymbols;
    attr.PushAttribState = PushAttribState;
    attr.PopAttribState = PopAttribState;
    attr.ClearAttribState = ClearAttribState;
    attr.StacksOfStage = StacksOfStage;
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace

void detail::FailFieldValue(const std::type_info& wanted, const std::type_info& given) {
    rw::Fail("a cell field of type {} cannot take a value of type {}", NameOf(wanted), NameOf(given));
}

}  // namespace rw
