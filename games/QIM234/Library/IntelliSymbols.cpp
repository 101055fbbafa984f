// Which cells sound as bonus stops and which make the next cell blur: counted over the cells in number order, against how
// many bonus symbols the cells still to come could show.
#include "common/Library/Spinner.h"
#include "games/QIM234/QIM234.h"

namespace rw {
namespace {

int Digit(const AnticipationHandler& record, int cell) {
    return record.symbolByReel.ValueOr(cell, "0").front() - '0';
}

void ProcessByIndependentSymbol(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    const int cells = record.ReelPicture.size();
    const int threshold = record.threshold, offset = game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET");
    List<bool>& possibleFrom = record.Ext<CellAnticipation>().bonusPossible;
    possibleFrom.clear();
    // still[i]: the most bonus symbols that cells i to the last can still show.
    List<int> still = List<int>::Filled(cells + 1, 0);
    for (int cell = cells; cell >= 1; --cell) still[cell] = Digit(record, cell) + still.ValueOr(cell + 1);
    int count = 0;
    bool possible = true;
    for (int cell = 1; cell < cells; ++cell) {
        const int shown = self.NumOfSymOnReel(record.ReelPicture[cell], record.Symbol());
        count += shown;
        if (still[cell + 1] < threshold - count + offset) possible = false;
        possibleFrom.push_back(possible);
        if (count >= threshold && possible && Digit(record, cell + 1) > 0) record.antiTrigger[cell] = true;
        if (possible && shown > 0) record.smartSound[cell] = true;
    }
}

void Load(Game& game) {
    game.IntelliSymbols->Ext<IndependentIntelliSymbols>().ProcessByIndependentSymbol = ProcessByIndependentSymbol;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
