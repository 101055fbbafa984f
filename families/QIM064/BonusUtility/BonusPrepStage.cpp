// Every entry into the bonus stage, a retrigger's included, starts the meter again at level 1 with its movies rewound.
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

// `PrepStage` of the bonus record adds it: `prepStage.Ext<AdvancePrepStage>()`.
struct AdvancePrepStage : Extension<PrepStage> {
    HOOK(RewindMultiplierMovies, void());
};

void RewindMultiplierMovies(PrepStage& self) {
    Game& game = self.game;
    BonusAdvance& record = AdvanceOf(game);
    for (int level = record.CurrentCount; level >= 1; --level) game.Stage->RewindMovie(Cat("MultiplierMovie", level));
    record.CurrentCount = 1;
}

void OnPrepStage(Game& game) {
    game.BonusUtility->PrepStage->Ext<AdvancePrepStage>().RewindMultiplierMovies();
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->Ext<AdvancePrepStage>().RewindMultiplierMovies = RewindMultiplierMovies;
    game.Event->Register("BonusUtility.PrepStage", OnPrepStage);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
