// The family's stack check: runs of at least three neighbouring reels, each full of one symbol, become the stage's stack
// records. A run of winning stacks counts, and so does a run of bonus stacks, which need not win.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM129/QIM129.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

constexpr int MinimumStackWidth = 3;

struct ReelStack {
    int top = 0;
    bool full = true, win = false;
};

// The reel's top cell's basic type, whether every cell below has it, and whether one of those is a winning cell.
ReelStack Examine(Game& game, int reel) {
    StageUtility& utility = game.Utility();
    const List<int>& column = utility.VisibleSymbols[reel];
    ReelStack stack{.top = game.Stage->GetBasicSymbolType(column.ValueOr(1, -1))};
    for (int segment = 2; segment <= column.size(); ++segment) {
        if (game.Stage->GetBasicSymbolType(column[segment]) != stack.top) stack.full = false;
        const bool* const mark = FindCell(utility.AnimateMatrix, reel, segment);
        stack.win = stack.win || (mark && *mark);
    }
    return stack;
}

// The record is kept whether or not its movie exists.
void EndRun(Game& game, int start, int width, std::optional<int> type) {
    if (width < MinimumStackWidth || !type) return;
    SuperStack& stack =
        game.Utility().stackMovies->push_back({.startReel = start, .width = width, .symbolName = game.Stage->GetSymbolName(*type)});
    game.Stage->RewindMovie(SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie(stack).name);
}

int StackCheck(StageUtility& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.stackMovies) return 0;
    utility.stackMovies->clear();
    const int reels = utility.VisibleSymbols.size();
    int width = 0, start = 1;
    std::optional<int> running;
    for (int reel = 1; reel <= reels; ++reel) {
        const ReelStack stack = Examine(game, reel);
        std::optional<int> top = stack.top;
        if (stack.full && top == running) ++width;
        if (!stack.full || top != running || reel == reels) {
            EndRun(game, start, width, running);
            if (stack.full && (stack.win || game.Symbol->Attr(stack.top, "Bonus"))) {
                width = 1;
                start = reel;
            } else {
                width = 0;
                top.reset();
            }
        }
        running = top;
    }
    return utility.stackMovies->size();
}

void Load(Game& game) {
    game.MainUtility->StackCheck = StackCheck;
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
