// The block: three or more adjacent main-stage reels whose every row shows the symbol of their top row, the same on each;
// and the stacks of major symbols in the act's result that drive the anticipation towards it.
#include "common/Library/Stage.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

int Rows(Game& game, int reel) {
    return game.Stage->GetSegmentCount(reel);
}

// Only the three top rows are looked at.
bool IsMajorStack(StageUtility& self, int reel) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int act = game.Utility().CurrentAct;
    const int top = stage.GetReelPicture(act, reel, 1);
    if (!stage.CheckSymbolAttr(top, "Major")) return false;
    return stage.GetReelPicture(act, reel, 2) == top && stage.GetReelPicture(act, reel, 3) == top;
}

bool CheckTwoReels(StageUtility& self, int reel1, int reel2) {
    CheckReelTable& table = self.Ext<CheckReelTable>();
    if (!table.CheckReel(reel1) || !table.CheckReel(reel2)) return false;
    GameStage& stage = *self.game.Stage;
    const int act = self.game.Utility().CurrentAct;
    const int top = stage.GetReelPicture(act, reel1, 1);
    return stage.CheckSymbolAttr(top, "Major") && top == stage.GetReelPicture(act, reel2, 1);
}

bool CheckIfMajor(StageUtility& self, int index) {
    const Tree& config = BlockConfig(self.game);
    return config.Int("FIRST_MAJOR_INDEX") <= index && index <= config.Int("LAST_MAJOR_INDEX");
}

bool RegulateStackCondition(StageUtility& self, int index, int topSymbol, int, int) {
    return self.game.Stage->GetBasicSymbolType(index) != topSymbol;
}

int FindLargestWidth(StageUtility&, int maxWidth, int stackWidth) {
    return std::max(maxWidth, stackWidth);
}

// One pass from reel 1: the leftmost run of three or more full reels of one symbol; without one, the run still open at the last reel.
Block GetWidth(StageUtility& self) {
    Game& game = self.game;
    CheckReelTable& table = self.Ext<CheckReelTable>();
    GameStage& stage = *game.Stage;
    const VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    int width = 0, largest = 0;
    std::optional<int> start, runSymbol;
    bool closed = false;
    for (int reel = 1; reel <= stage.GetReelCount() && !closed; ++reel) {
        if (!visible.Has(reel) || visible[reel].empty()) {
            width = 0;
            continue;
        }
        const int top = stage.GetBasicSymbolType(visible[reel][1]);
        bool full = true;
        for (int row = 2; row <= Rows(game, reel) && full; ++row)
            full = !visible[reel].Has(row) || !table.RegulateStackCondition(visible[reel][row], top, row, reel);
        if (!full) width = 0;
        if (full && (!runSymbol || *runSymbol == top)) {
            if (!start) start = reel, runSymbol = top;
            ++width;
            largest = table.FindLargestWidth(largest, width);
        } else if (largest < 3) {
            if (full) {
                start = reel, runSymbol = top;
                width = largest = 1;
            } else {
                start.reset(), runSymbol.reset();
                largest = 0;
            }
        } else {
            closed = true;
        }
    }
    Block block{.width = largest, .start = largest > 0 ? start : std::nullopt};
    if (largest > 2 && start) {
        int run = 0;
        for (int reel = *start; reel < *start + largest && block.isWild; ++reel) {
            run = stage.GetBasicSymbolType(visible[reel][1]) == 0 ? 0 : run + 1;
            if (run > 2) block.isWild = false;
        }
    }
    return block;
}

void Load(Game& game) {
    CheckReelTable& table = game.BonusUtility->Ext<CheckReelTable>();
    table.CheckReel = IsMajorStack;
    table.CheckTwoReels = CheckTwoReels;
    table.CheckIfMajor = CheckIfMajor;
    table.RegulateStackCondition = RegulateStackCondition;
    table.FindLargestWidth = FindLargestWidth;
    table.GetWidth = GetWidth;
}

const Module module{"BonusUtility/BonusCheckReel", Load};

}  // namespace
}  // namespace rw
