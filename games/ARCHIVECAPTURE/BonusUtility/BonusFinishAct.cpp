// A bonus act that carries new capture values presents the capture once its win has rolled up, in the movies of the capture
// type that the host gave; the capture's roll-up asks the finish again, which then goes on as before.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "ArchiveCapture.finishAct";

std::string FinishActBody(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (!game.RollupPlayer->IsRollingUp() && game.CurrentAct().nextCaptureValue) return "webCapture";
    return self.Parent(Id).CallFor(self, userInitiated);
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.BonusUtility->finishAct, Id);
    finishAct->exec = FinishActBody;
    game.BonusUtility->finishAct = finishAct;
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
