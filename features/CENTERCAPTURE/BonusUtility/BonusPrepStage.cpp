// Every swap into the bonus, a retrigger's too, sets the shown meters to their multiples of the bet.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

constexpr std::string_view Id = "CenterCapture.PrepStage";

Ref<State> PrepStageBody(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    Ref<State> next = self.Parent(Id).CallFor(self, utility, previousStage);
    CaptureMeters& meters = CaptureMetersOf(game);
    const Money bet = previousStage.GetBet();
    for (const int meter : CaptureConfig::Meters(game))
        meters.Old(meter) = meters.Shown(meter) = bet.Scaled(CaptureConfig::Multiplier(game, meter));
    return next;
}

void Load(Game& game) {
    const Ref<PrepStage> prepStage = extendWithId(game.BonusUtility->PrepStage, Id);
    prepStage->exec = PrepStageBody;
    game.BonusUtility->PrepStage = prepStage;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
