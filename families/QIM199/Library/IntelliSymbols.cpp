// The pick symbol makes reels anticipate and become smart as the bonus symbol does; the bonus symbol's rule runs after it,
// and neither clears what the other set.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void PickSymbolPass(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    const int n = record.symbolByReel.size();
    const int offset = game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", 1);
    // The entries are text: atoi turns an empty or non-numeric one into 0, and a reel past the end
    // of the list counts as 0 too.
    const auto canShow = [&record](int reel) {
        return reel <= record.symbolByReel.size() ? std::atoi(record.symbolByReel[reel].c_str()) : 0;
    };
    List<int> remaining;
    for (int reel = 1; reel <= n; ++reel) remaining.push_back(0);
    // Sums from the last reel back, so remaining[r] is what reels r to n can still show: entries
    // 1, 1, 1, 0, 0 give 3, 2, 1, 0, 0.
    for (int reel = n, sum = 0; reel >= 1; --reel) remaining[reel] = sum += canShow(reel);
    const int pick = AnticipatedPickSymbol(game);
    int count = 0;
    bool possible = true;
    for (int reel = 1; reel <= n; ++reel) {
        const List<int>* const picture = record.ReelPicture.Find(reel);
        const int shown = picture ? self.NumOfSymOnReel(*picture, pick) : 0;
        count += shown;
        // The last reel has no successor, so remaining[reel + 1] must not be read for it.
        if (reel < n) {
            // With threshold 3, offset 1 and one symbol possible on each of five reels, an empty
            // reel 1 leaves 4 against 4 and stays possible; an empty reel 2 leaves 3 against 4,
            // which rules out all later reels.
            if (remaining[reel + 1] < record.threshold - count + offset) possible = false;
            if (count >= record.threshold && possible && canShow(reel + 1) > 0) record.antiTrigger.Grow(reel) = true;
        }
        if (possible && shown > 0) record.smartSound.Grow(reel) = true;
    }
}

void ProcessBySymbol(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    PickSymbolPass(self, record);
    previous(self, record);
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol.Wrap(ProcessBySymbol);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw::QIM199
