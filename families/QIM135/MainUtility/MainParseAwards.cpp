// A win of the mixed symbol sounds "AABB". A win of a mixable symbol that no stack of its own bears sounds as the mixed stack
// ("AABBSuperStack", ducking the music), by the stacks pack's rule for a stack's own symbol: while that sound plays, the
// symbol's own name.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM135/QIM135.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// The stage's first mixed stack record; null for none.
const SuperStack* MixedStack(Game& game) {
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks) return nullptr;
    for (const SuperStack& stack : *stacks)
        if (stack.symbolName == MixedStackName) return &stack;
    return nullptr;
}

std::string GetWinSoundForSymbolType(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    Game& game = self.game;
    if (game.Symbol->Attr(symbol, "Mixed")) return std::string(MixedStackName);
    std::string sound = previous(self, symbol);
    if (!game.Symbol->Attr(symbol, "MixedSymbols") || StackOfSymbol(game, symbol)) return sound;
    const SuperStack* const mixed = MixedStack(game);
    if (!mixed) return sound;
    std::string stackSound = SuperStacksOf(*game.MainStates.animate).GetSuperStackSound(*mixed);
    if (game.Stage->IsSoundPlaying(stackSound)) return sound;
    self.stackSound = true;
    return stackSound;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType.Wrap(GetWinSoundForSymbolType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
