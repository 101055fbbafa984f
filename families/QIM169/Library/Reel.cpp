// A bonus symbol pulled onto a spinning cell of reel 3 or 4 shows that reel's look.
#include "common/Library/Reel.h"

#include "common/Library/Stage.h"
#include "families/QIM169/QIM169.h"

namespace rw {
namespace {

PulledSymbol PullNewSymbol(Previous<&Reel::PullNewSymbol> previous, Reel& self, SpinRecord& record) {
    PulledSymbol pulled = previous(self, record);
    Game& game = self.game;
    const int column = (record.reelIndex - 1) % game.Stage->GetReelCount() + 1;
    pulled.symbol = BonusLook(game, column, pulled.symbol);
    return pulled;
}

void Load(Game& game) {
    game.Reel->PullNewSymbol.Wrap(PullNewSymbol);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
