// A win of a stacked symbol sounds as its stack, and the music ducks to the stack level under it; every other win sounds as
// the symbol's own name, whatever an earlier layer made of it.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    self.stackSound = false;
    if (const SuperStack* const stack = StackOfSymbol(game, symbol)) {
        std::string sound = SuperStacksOf(*game.MainStates.animate).GetSuperStackSound(*stack);
        if (!game.Stage->IsSoundPlaying(sound)) {
            self.stackSound = true;
            return sound;
        }
    }
    return game.Stage->GetSymbolName(symbol);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType = GetWinSoundForSymbolType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace

const SuperStack* StackOfSymbol(Game& game, int symbol) {
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks) return nullptr;
    const std::string name = game.Stage->GetSymbolName(symbol);
    const std::string basic = game.Stage->GetSymbolName(game.Stage->GetBasicSymbolType(symbol));
    for (const SuperStack& stack : *stacks)
        if (stack.symbolName == name || stack.symbolName == basic) return &stack;
    return nullptr;
}

}  // namespace rw
