// After the bonus symbol's pass, the pick symbol's: where pick symbols can still lead to a pick, their reels anticipate and
// sound, and `PickAnti` says that a pick symbol lands while a pick is possible.
#include "common/Game.h"
#include "common/Library/AnticipationRun.h"
#include "common/Library/Spinner.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

void PickSymbolPass(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    previous(self, record);
    const auto kept = record.symbol;
    record.symbol = PickSymbol;
    const List<int> counts = AnticipationCounts(self, record);
    record.symbol = kept;
    // The pass only switches flags on; the reels that it makes smart are the pick's.
    const List<bool> earlier = std::exchange(record.smartSound, {});
    AnticipateByCounts(self.game, record, counts);
    bool pickAnti = false;
    for (const bool smart : record.smartSound) pickAnti = pickAnti || smart;
    record.Ext<PickAnticipation>().PickAnti = pickAnti;
    for (int reel = 1; reel <= earlier.size(); ++reel)
        if (earlier[reel]) record.smartSound.Grow(reel) = true;
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol.Wrap(PickSymbolPass);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw::QIM184
