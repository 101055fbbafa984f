// Landing bonus symbols sound while the threshold can still be passed, and no reel ever anticipates. The layout's counting
// mode and threshold offset are not read: every symbol counts by its quantity, and the offset is 1.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

int MostOnReel(const std::string& digit) {
    return digit.size() == 1 && std::isdigit(static_cast<unsigned char>(digit[0])) ? digit[0] - '0' : 0;
}

void SmartSoundsOnly(IntelliSymbols& self, AnticipationHandler& record) {
    const int reels = record.symbolByReel.size();
    int remaining = 0;
    for (int reel = 1; reel <= reels; ++reel) remaining += MostOnReel(record.symbolByReel[reel]);
    int running = 0;
    for (int reel = 1; reel <= reels; ++reel) {
        remaining -= MostOnReel(record.symbolByReel[reel]);
        const List<int>* const picture = record.ReelPicture.Find(reel);
        const int count = picture ? self.NumOfSymOnReel(*picture, record.Symbol()) : 0;
        running += count;
        if (count > 0 && running + remaining >= record.threshold + 1) record.smartSound.Grow(reel) = true;
    }
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol = SmartSoundsOnly;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
