// Every bonus frame that renders shows the golden art behind the reels turned golden.
#include "common/Game.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

void Render(Previous<&CommonRender::exec> previous, CommonRender& self) {
    previous(self);
    GoldenReelsOf(self.game).DrawGoldenReels();
}

void Load(Game& game) {
    if (game.BonusUtility) game.BonusUtility->CommonRender->exec.Wrap(Render);
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
