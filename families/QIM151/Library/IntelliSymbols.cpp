// Anticipation watches both bonus symbols, BO1 then BO2; the later one to trigger names the anticipation. A reel triggers when
// the running count of its symbol stands at the threshold: a reel that carries the count past it triggers nothing.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

int Digit(const std::string& text) {
    return text.empty() ? 0 : text.front() - '0';
}

void ProcessBySymbolHelper(IntelliSymbols& self, AnticipationHandler& record, int watched) {
    const int reels = std::min(record.symbolByReel.size(), record.ReelPicture.size());
    int need = 0, count = 0;
    for (int r = 1; r <= reels; ++r) {
        need += Digit(record.symbolByReel[r]);
        const int shown = self.NumOfSymOnReel(record.ReelPicture[r], watched);
        count += shown;
        if (count < need || Digit(record.symbolByReel[r]) <= 0) continue;
        if (count == record.threshold) {
            record.antiTrigger.Grow(r) = true;
            record.symbol = watched;
        }
        if (shown > 0) record.smartSound.Grow(r) = true;
    }
}

void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    for (const int watched : {BO1, BO2}) self.Ext<PickAnticipation>().ProcessBySymbolHelper(record, watched);
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol = ProcessBySymbol;
    game.IntelliSymbols->Ext<PickAnticipation>().ProcessBySymbolHelper = ProcessBySymbolHelper;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw::QIM151
