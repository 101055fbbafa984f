// The anticipation count: bonus symbols count by their quantities and the margin is always 1, whatever the layout says. A
// reel arms the anticipation once the count has reached the threshold while any later reel can still add a symbol, and a
// reel plays its smart sound when it shows one, both while the reels to come can still lift the count past the threshold.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

int MostOnReel(std::string_view digit) {
    return digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9' ? digit[0] - '0' : 0;
}

void CountBonusSymbols(IntelliSymbols& self, AnticipationHandler& record) {
    const int reels = record.symbolByReel.size();
    int later = 0;
    for (int reel = 1; reel <= reels; ++reel) later += MostOnReel(record.symbolByReel[reel]);
    int running = 0;
    for (int reel = 1; reel <= reels; ++reel) {
        later -= MostOnReel(record.symbolByReel[reel]);
        const List<int>* const picture = record.ReelPicture.Find(reel);
        const int count = picture ? self.NumOfSymOnReel(*picture, record.Symbol()) : 0;
        running += count;
        if (running + later < record.threshold + 1) continue;
        if (running >= record.threshold && later > 0) record.antiTrigger.Grow(reel) = true;
        if (count > 0) record.smartSound.Grow(reel) = true;
    }
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol = CountBonusSymbols;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
