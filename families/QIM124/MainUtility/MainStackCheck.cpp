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

void EndRun(StackCheck& self, int start, int width, Type type) {
    Game& game = self.game;
    if (width < self.MinimumStackWidth || !type) return;
    SuperStack& stack =
        StackMoviesOf(game.Utility()).push_back({.startReel = start, .width = width, .symbolName = self.GetStackSymbolName(*type)});
    SymbolSurface(game).RewindMovie(SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie(stack).name);
}

// Only a reel whose top cell is a major symbol can be covered.
bool RegulateStackCondition(Previous<&StackCheck::RegulateStackCondition> previous, StackCheck& self, int symbol, Type topType, int segment,
                            int reel) {
    const int top = self.game.Utility().VisibleSymbols[reel][1];
    return !self.game.Symbol->Attr(top, "Major") || previous(self, symbol, topType, segment, reel);
}

int Check(StackCheck& self) {
    List<SuperStack>& stacks = StackMoviesOf(self.game.Utility());
    stacks.clear();
    ScanSuperStackRuns(self, EndRun);
    return stacks.size();
}

void Load(Game& game) {
    StackCheck& check = StackCheckOf(game);
    check.exec = Check;
    check.RegulateStackCondition.Wrap(RegulateStackCondition);
    check.MinimumStackWidth = 3;
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
