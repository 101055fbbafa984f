// The stack rule at spin start: from the act's final picture, the reels after which a stack from reel 1 will anticipate.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "features/STACKANTICIPATION/StackAnticipation.h"

namespace rw {
namespace {

bool Full(IntelliSymbols& self, const AnticipationHandler& record, int reel, int symbol) {
    const List<int>& picture = record.ReelPicture[reel];
    return self.NumOfSymOnReel(picture, symbol) == picture.size();
}

void ProcessByStack(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    if (record.ReelPicture.empty()) return;
    StackAnticipationRecord& stacks = StackRecordOf(game);
    // The last major that fills reel 1.
    std::optional<int> stack;
    for (const int symbol : stacks.symbols)
        if (Full(self, record, 1, symbol)) stack = symbol;
    if (!stack) return;
    const int threshold = StackAnticipationOf(game).Threshold();
    int count = 1;
    for (int reel = 2; reel < record.ReelPicture.size(); ++reel) {
        if (!Full(self, record, reel, *stack)) break;
        if (++count < threshold) continue;
        stacks.StackAnticipationTrigger.Grow(reel) = true;
        record.IsStackAnticipation.Grow(reel) = true;
        stacks.StackLength.Grow(reel) = count;
    }
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessByStack = ProcessByStack;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
