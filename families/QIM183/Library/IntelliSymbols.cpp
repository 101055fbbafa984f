// The family counts each anticipation kind's symbol on the act's picture: a reel with the symbol plays its kind's smart sound
// while the feature is still possible, and a reel that brings the count to the threshold makes the next reel anticipate.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

int NumOfSymOnReel(IntelliSymbols&, const List<int>& symbols, int type) {
    return static_cast<int>(std::count(symbols.begin(), symbols.end(), type));
}

int Digit(const AnticipationKind& kind, int reel) {
    const char digit = reel >= 1 && reel <= static_cast<int>(kind.symbolByReel.size()) ? kind.symbolByReel[reel - 1] : '0';
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler&) {
    AnticipationKinds& anticipation = AnticipationOf(self.game);
    anticipation.willAnticipated = false;
    for (AnticipationKind& kind : anticipation.kinds) {
        const int reels = kind.symbolByReel.size();
        List<int> capacity;
        capacity.assign(reels + 1, 0);
        for (int reel = reels; reel >= 1; --reel) capacity[reel] = Digit(kind, reel) + (reel < reels ? capacity[reel + 1] : 0);
        int running = 0;
        bool possible = true;
        for (int reel = 1; reel <= reels && reel <= kind.ReelPicture.size(); ++reel) {
            const int found = self.NumOfSymOnReel(kind.ReelPicture[reel], kind.symbol);
            running += found;
            if (reel < reels) {
                if (capacity[reel + 1] < kind.threshold - running + kind.thresholdOffset) possible = false;
                if (running >= kind.threshold && possible && Digit(kind, reel + 1) > 0) {
                    kind.antiTrigger[reel] = true;
                    anticipation.willAnticipated = true;
                }
            }
            if (possible && found > 0) kind.smartSound[reel] = true;
        }
    }
}

void Load(Game& game) {
    IntelliSymbols& intelli = *game.IntelliSymbols;
    intelli.ProcessBySymbol = ProcessBySymbol;
    intelli.NumOfSymOnReel = NumOfSymOnReel;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw::QIM183
