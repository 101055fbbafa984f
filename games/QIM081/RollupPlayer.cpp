// The roll-up start differs from the framework's in one way: a roll-up always lasts as long as its roll-up sound, whatever
// the roll-up type, the speed tables, the celebration's cap and the term offset say.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

double EndWithTheSound(RollupPlayer& self, std::string_view, std::string_view, const Money&, double, double now) {
    return now + self.game.Rollup->CalculateTargetTimeBySound(self.rollupName);
}

void Load(Game& game) {
    game.RollupPlayer->GetEndTime = EndWithTheSound;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
