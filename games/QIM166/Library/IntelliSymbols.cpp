// When the bonus symbol makes no reel smart or anticipating, the symbol after it in the table, which leads to the pick, is
// given the same decision.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

bool AnyReelMarked(const AnticipationHandler& record, int reels) {
    for (int reel = 1; reel <= reels; ++reel)
        if (record.smartSound.ValueOr(reel, false) || record.antiTrigger.ValueOr(reel, false)) return true;
    return false;
}

void PickSymbolSecond(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    const auto kept = record.symbol;
    previous(self, record);
    if (AnyReelMarked(record, game.Stage->GetReelCount())) return;
    record.symbol = game.Stage->GetBonusSymbol() + 1;
    previous(self, record);
    record.symbol = kept;
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol.Wrap(PickSymbolSecond);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
