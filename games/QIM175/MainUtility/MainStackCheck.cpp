// The bonus symbol's stacks get no super-stack record.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// Runs the wrapped check first, so that its records exist, then removes those named after the
// bonus symbol and counts again: of three records with one for the bonus, two stay and 2 is
// returned.
int DropBonusStacks(Previous<&StageUtility::StackCheck> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    List<SuperStack>& stacks = StackMoviesOf(game.Utility());
    const std::string bonus = game.Stage->GetSymbolName(game.Stage->GetBonusSymbol());
    stacks.RemoveIf([&bonus](const SuperStack& stack) { return stack.symbolName == bonus; });
    return stacks.size();
}

void Load(Game& game) {
    game.MainUtility->StackCheck.Wrap(DropBonusStacks);
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
