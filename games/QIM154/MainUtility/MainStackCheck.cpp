// Bonus symbols never form a super stack: under a bonus symbol on top no cell breaks the reel's stack, but such a reel never
// continues a run, and the run it starts passes on the bonus type, which no later reel continues.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

using Type = StackCheck::Type;

bool IsBonus(Game& game, Type type) {
    return game.Symbol->Attr(type, "Bonus");
}

bool RegulateStackCondition(Previous<&StackCheck::RegulateStackCondition> previous, StackCheck& self, int symbol, Type topType, int segment,
                            int reel) {
    return previous(self, symbol, topType, segment, reel) && !IsBonus(self.game, topType);
}

std::pair<bool, Type> RegulateContinuedStackCondition(Previous<&StackCheck::RegulateContinuedStackCondition> previous, StackCheck& self,
                                                      Type topType, Type runningType, bool full) {
    const auto [continues, type] = previous(self, topType, runningType, full);
    return {continues && !IsBonus(self.game, topType), type};
}

void Load(Game& game) {
    StackCheck& check = StackCheckOf(game);
    check.RegulateStackCondition.Wrap(RegulateStackCondition);
    check.RegulateContinuedStackCondition.Wrap(RegulateContinuedStackCondition);
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
