// A chain of smart cells begins at independent reel 7, the middle of reel 2, and runs on over consecutive numbers.
#include "families/QIM169/QIM169.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

constexpr int ChainStart = 7;

bool ContinuesChain(IntelliSymbols&, AnticipationHandler& record, int reel) {
    return reel == ChainStart || record.smartSound.ValueOr(reel - 1);
}

void Load(Game& game) {
    game.IntelliSymbols->Ext<IndependentIntelliSymbols>().MayMark = ContinuesChain;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
