// A bonus entered from the main stage starts with no multiplier award. A retrigger prepares the bonus stage too, and keeps
// the awards that the bonus has taken so far, which are paid after the return.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM080.PrepStage";

Ref<State> ClearTheAward(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    if (previousStage.GetName() != game.BonusStage->GetName()) {
        HasMultiplierAward(game) = false;
        BonusMultAward(game) = 0;
    }
    return self.Parent(Id).CallFor(self, utility, previousStage);
}

void Load(Game& game) {
    const Ref<PrepStage> prepStage = extendWithId(game.BonusUtility->PrepStage, Id);
    prepStage->exec = ClearTheAward;
    game.BonusUtility->PrepStage = prepStage;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
