// Smart sounds on independent reels: a cell with bonus symbols is smart while the cells from it on could still bring the
// bonus symbols seen so far up to the threshold. Independent reel order decides which cells are smart.
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

IndependentIntelliSymbols& Marks(IntelliSymbols& self) {
    return self.Ext<IndependentIntelliSymbols>();
}

bool MayMark(IntelliSymbols&, AnticipationHandler&, int) {
    return true;
}

void ProcessByIndependentSymbol(IntelliSymbols& self, AnticipationHandler& record) {
    const List<std::string>& digits = record.symbolByReel;
    const int count = digits.size();
    // Still possible from reel k to the last.
    List<int> remaining;
    remaining.resize(count + 1);
    for (int k = count; k >= 1; --k) remaining[k] = remaining.ValueOr(k + 1) + (digits[k].empty() ? 0 : digits[k][0] - '0');
    int seen = 0;
    for (int k = 1; k <= count; ++k) {
        const List<int>* const cell = record.ReelPicture.Find(k);
        const int found = cell ? self.NumOfSymOnReel(*cell, record.Symbol()) : 0;
        if (found > 0 && seen + remaining[k] >= record.threshold && Marks(self).MayMark(record, k)) record.smartSound.Grow(k) = true;
        seen += found;
    }
}

void Load(Game& game) {
    IndependentIntelliSymbols& marks = Marks(*game.IntelliSymbols);
    marks.ProcessByIndependentSymbol = ProcessByIndependentSymbol;
    marks.MayMark = MayMark;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
