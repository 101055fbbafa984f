// Bonus symbols never form a super stack: under a bonus symbol on top no cell breaks the reel's stack, but such a reel never
// continues a run, and the run it starts passes on the bonus type, which no later reel continues.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

using Type = StackCheck::Type;

bool IsBonus(Game& game, Type type) {
    return game.Symbol->Attr(type, "Bonus");
}

bool RegulateStackCondition(StackCheck& self, int symbol, Type topType, int, int) {
    return self.game.Stage->GetBasicSymbolType(symbol) != topType && !IsBonus(self.game, topType);
}

std::pair<bool, Type> RegulateContinuedStackCondition(StackCheck& self, Type topType, Type runningType, bool) {
    return {topType == runningType && !IsBonus(self.game, topType), runningType};
}

void Load(Game& game) {
    StackCheck& check = StackCheckOf(game);
    check.RegulateStackCondition = RegulateStackCondition;
    check.RegulateContinuedStackCondition = RegulateContinuedStackCondition;
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
