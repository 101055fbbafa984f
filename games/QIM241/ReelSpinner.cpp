// Reel 1, run on by an anticipation past the strip it was given, pulls only the blank and the symbol after it until its last
// window of symbols, which are its real strip values, so that it still lands on the act's stops. The rest of the landing is
// the family's.
#include "common/Game.h"
#include "common/Library/AdvanceStrip.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "families/QIM208/QIM208.h"

namespace rw {
namespace {

// Besides the blank, the one symbol that the run-up passes.
constexpr int AfterBlank = 13;

List<int> BlankRunUp(StandardSpinner& self, const SpinRecord& first) {
    const int blank = QIM208::RowsOf(self.game).blankSymbol;
    const int n = first.currentAdvanceCount, window = ActiveSettings(self.game).reel[1].size();
    List<int> strip;
    for (int entry = 1; entry <= n; ++entry) {
        const int symbol = self.start().GetSymbolFromReel(1, AdvanceStripPosition(self.start(), first, entry));
        strip.push_back(symbol == blank || symbol == AfterBlank || entry >= n - window ? symbol : blank);
    }
    return strip;
}

void Load(Game& game) {
    game.StandardSpinner->Ext<QIM208::RowSpinner>().AnticipationStrip = BlankRunUp;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
