// The fall of a tumbling reel's symbols, shared by both generations' tumblers.
#include "common/Library/TumbleReel.h"

namespace rw {

void SlamFallingSymbols(Reel&, TumbleReel& record) {
    for (FallingSymbol& symbol : record.symbols) {
        if (symbol.slammed) continue;
        symbol.howFarAwayItIsNow = 0;
        symbol.bounced = true;
        symbol.delay = 0;
        symbol.slammed = true;
    }
}

}  // namespace rw
