// A winning symbol that forms a super stack always sounds as its stack, even while that sound plays already: the award's
// audio then plays it again and ducks the music to the stack level.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    self.stackSound = false;
    if (const SuperStack* const stack = StackOfSymbol(game, symbol)) {
        self.stackSound = true;
        return SuperStacksOf(*game.MainStates.animate).GetSuperStackSound(*stack);
    }
    return game.Stage->GetSymbolName(symbol);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType = GetWinSoundForSymbolType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
