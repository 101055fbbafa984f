// The end of a bonus act that captured: once the act's win has rolled up, the capture is presented before the next free
// spin or transition.
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

constexpr std::string_view Id = "CenterCapture.finishAct";

std::string FinishActBody(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    Act& act = game.CurrentAct();
    if (!game.RollupPlayer->IsRollingUp() && act.nextCaptureValue) {
        // One meter names the movies; several at once are type 1.
        act.captureType = act.nextCaptureValue->size() == 1 ? act.nextCaptureValue->begin()->first : 1;
        return "webCapture";
    }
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
