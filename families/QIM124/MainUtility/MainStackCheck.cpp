// The family's stack check: a run of reels each fully covered by one major symbol is a super stack. A run begins only on a
// reel whose cells below the top one win; the reels that continue it need no win of their own. A record is written for a
// run of three reels or more whether or not its movie exists.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

using Type = StackCheck::Type;

bool Marked(StageUtility& utility, int reel, int segment) {
    const bool* const mark = FindCell(utility.AnimateMatrix, reel, segment);
    return mark && *mark;
}

void EndRun(StackCheck& self, int start, int width, Type type) {
    Game& game = self.game;
    if (width < self.MinimumStackWidth || !type) return;
    SuperStack& stack =
        StackMoviesOf(game.Utility()).push_back({.startReel = start, .width = width, .symbolName = self.GetStackSymbolName(*type)});
    SymbolSurface(game).RewindMovie(SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie(stack).name);
}

int Check(StackCheck& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<SuperStack>& stacks = StackMoviesOf(utility);
    stacks.clear();
    const int reels = game.Stage->GetReelCount();
    int width = 0, start = 1;
    Type running;
    for (int reel = 1; reel <= reels; ++reel) {
        Type top = game.Stage->GetBasicSymbolType(utility.VisibleSymbols[reel][1]);
        bool full = true, win = false;
        // The top cell's own mark is never looked at.
        for (int segment = 2; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            if (!game.Symbol->Attr(utility.VisibleSymbols[reel][1], "Major") ||
                self.RegulateStackCondition(utility.VisibleSymbols[reel][segment], top, segment, reel)) {
                full = false;
                break;
            }
            win = win || Marked(utility, reel, segment);
        }
        const auto [continues, type] = self.RegulateContinuedStackCondition(top, running, full);
        running = type;
        if (full && continues) ++width;
        if (!full || !continues || reel == reels) {
            EndRun(self, start, width, running);
            if (full && win) {
                width = 1;
                start = reel;
            } else {
                width = 0;
                top.reset();
            }
        }
        std::tie(running, top) = self.RunningStackTypeCopy(running, top);
    }
    return stacks.size();
}

void Load(Game& game) {
    StackCheck& check = StackCheckOf(game);
    check.exec = Check;
    check.MinimumStackWidth = 3;
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
