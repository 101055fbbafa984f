// A bonus symbol that the reel window clips shows 10 more pixels of its image at the bottom.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr double BonusOverhang = 10;

SourceCut ShowMoreOfBonus(Previous<&Reel::GetSourceRect> previous, Reel& self, double x, double y, int reel, int segment, bool oversized,
                          Point offset, int topSegment, double symbolOffset) {
    SourceCut cut = previous(self, x, y, reel, segment, oversized, offset, topSegment, symbolOffset);
    if (!cut.source) return cut;
    const int* const symbol = FindCell(self.game.Utility().VisibleSymbols, reel, segment);
    if (symbol && self.game.Stage->CheckSymbolAttr(*symbol, "Bonus")) cut.source->bottom += BonusOverhang;
    return cut;
}

void Load(Game& game) {
    game.Reel->GetSourceRect.Wrap(ShowMoreOfBonus);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
