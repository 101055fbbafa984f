// Every entry into the bonus, a retrigger's too, starts the captured list anew.
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void SetBannerMessages(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    MajorCapture& record = MajorCaptureOf(game);
    record.captures.clear();
    record.ShouldRender = true;
    record.allCaptured = false;
    game.Slot->RewindMovie("CompleteShrink");
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(SetBannerMessages);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
