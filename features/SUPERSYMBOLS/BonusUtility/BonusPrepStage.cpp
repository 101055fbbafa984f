// Entering the bonus from another stage drops the newest saved symbols of the stage's break-ups; a retrigger keeps them.
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "BonusUtility.PrepStage.SuperSymbols";

Ref<State> Prepare(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    if (previousStage.GetName() != game.Stage->GetName()) {
        game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::index>());
        game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::name>());
    }
    return self.Parent(Id).CallFor(self, utility, previousStage);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.PrepStage = extendWithId(bonus.PrepStage, Id);
    bonus.PrepStage->exec = Prepare;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
