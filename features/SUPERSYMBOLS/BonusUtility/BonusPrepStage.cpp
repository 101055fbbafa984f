// Entering the bonus from another stage drops the newest saved symbols of the stage's break-ups; a retrigger keeps them.
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "core/RunFirst.h"

namespace rw {
namespace {

constexpr std::string_view Id = "BonusUtility.PrepStage.SuperSymbols";

void Prepare(PrepStage& self, StageUtility&, GameStage& previousStage) {
    Game& game = self.game;
    if (previousStage.GetName() != game.Stage->GetName()) {
        game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::index>());
        game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::name>());
    }
}

void Load(Game& game) {
    RunFirst<Prepare>(game.BonusUtility->PrepStage, Id);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
