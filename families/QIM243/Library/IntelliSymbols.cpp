// A late reel anticipates only while the bonus symbol has landed on every reel from the first, as a ways trigger runs.
#include "common/Game.h"
#include "common/Library/AnticipationRun.h"

namespace rw {
namespace {

void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    AnticipateFromFirstReel(self.game, record, AnticipationCounts(self, record));
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol = ProcessBySymbol;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
