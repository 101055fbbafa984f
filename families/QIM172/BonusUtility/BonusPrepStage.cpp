// Each preparation of the free games plays the reveal movies once off screen, so that their first frames are ready.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "families/QIM172/QIM172.h"

namespace rw {
namespace {

void WarmRevealMovies(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    GameStage& stage = *self.game.BonusStage;
    for (int slot = 1; slot <= WildRevealState::NUM_MOVIES; ++slot) {
        stage.DrawMovie(RevealMovie(slot), -9000, -9000, 0, 1, 1);
        stage.RewindMovie(RevealMovie(slot));
    }
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(WarmRevealMovies);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
