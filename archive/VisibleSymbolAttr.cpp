// The older symbol attributes: Init also keeps the symbol just above and just below each reel, and one stack per field
// serves both stages, so that a field pushed on one stage is popped on the other.
#include "common/Library/VisibleSymbolAttr.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// `attr.Ext<SharedAttribStacks>()`: the stacks of every stage.
struct SharedAttribStacks {
    std::map<const CellField*, VisibleSymbolAttr::Stack> stacks;
};

// The entry of an edge row that touches the window: the last row above it, the first below it; 0 for a reel without one.
SymbolCell EdgeCell(const List<int>* rows, bool above) {
    SymbolCell cell;
    if (rows && !rows->empty()) cell.index = above ? (*rows)[rows->size()] : (*rows)[1];
    return cell;
}

void InitAboveBelow(VisibleSymbolAttr& self) {
    StageUtility& utility = self.game.Utility();
    const VisibleSymbolGrid& visible = utility.VisibleSymbols;
    utility.AboveSymbolAttr = {};
    utility.BelowSymbolAttr = {};
    for (int reel = 1; reel <= visible.size(); ++reel) {
        utility.AboveSymbolAttr.push_back({}).push_back(EdgeCell(visible.Above.Find(reel), true));
        utility.BelowSymbolAttr.push_back({}).push_back(EdgeCell(visible.Below.Find(reel), false));
    }
}

std::map<const CellField*, VisibleSymbolAttr::Stack>* StacksOfStage(VisibleSymbolAttr& self) {
    return &self.Ext<SharedAttribStacks>().stacks;
}

void Load(Game& game) {
    VisibleSymbolAttr& attr = *game.VisibleSymbolAttr;
    attr.InitAboveBelow = InitAboveBelow;
    attr.StacksOfStage = StacksOfStage;
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
