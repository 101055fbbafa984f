// Entering the free games from the main stage, the bonus count starts from the main one.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM120/QIM120.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM120.PrepStage";

Ref<State> StartTheBonusCount(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    if (&previousStage == game.MainStage.get()) {
        RespinSymbols& respins = RespinSymbolsOf(game);
        respins.BonusRespinCount = respins.MainRespinCount;
    }
    return self.Parent(Id).CallFor(self, utility, previousStage);
}

void Load(Game& game) {
    const Ref<PrepStage> prepStage = extendWithId(game.BonusUtility->PrepStage, Id);
    prepStage->exec = StartTheBonusCount;
    game.BonusUtility->PrepStage = prepStage;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
