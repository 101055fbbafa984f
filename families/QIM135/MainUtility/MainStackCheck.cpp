// Neighbouring full-reel stacks of two mixable symbols join into one run, which turns mixed and is recorded as "AABB"; once
// mixed, the running type stays mixed for the rest of the scan. Stacks of one symbol are found as the stacks pack finds them.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM135/QIM135.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

using Type = StackCheck::Type;

bool Carries(Game& game, Type symbol, std::string_view attribute) {
    return symbol && game.Symbol->Attr(*symbol, attribute);
}

std::pair<bool, Type> RegulateContinuedStackCondition(StackCheck& self, Type top, Type running, bool) {
    Game& game = self.game;
    if (!running || top == running) return {top == running, running};
    const Type mixed = MixedSymbol(game);
    if (running == mixed) return {Carries(game, top, "MixedSymbols"), mixed};
    if (Carries(game, running, "MixedSymbols") && Carries(game, top, "MixedSymbols")) return {true, mixed};
    return {false, running};
}

std::string GetStackSymbolName(StackCheck& self, int symbol) {
    Game& game = self.game;
    return game.Symbol->Attr(symbol, "Mixed") ? std::string(MixedStackName) : game.Stage->GetSymbolName(symbol);
}

std::pair<Type, Type> RunningStackTypeCopy(StackCheck& self, Type running, Type top) {
    if (Carries(self.game, running, "Mixed")) return {running, top};
    return {top, top};
}

void Load(Game& game) {
    StackCheck& check = StackCheckOf(game);
    check.RegulateContinuedStackCondition = RegulateContinuedStackCondition;
    check.GetStackSymbolName = GetStackSymbolName;
    check.RunningStackTypeCopy = RunningStackTypeCopy;
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
