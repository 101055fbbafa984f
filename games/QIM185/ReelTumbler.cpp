// The refill of a re-tumble: while the free-spin upgrade is in force, a dropped copy of the upgrade symbol comes in as the
// upgraded symbol. Each reel's smart sound plays at most once a spin: a refill starts with no smart sound played, a bonus
// symbol that stays in it always waits for the reel to its left, and a new one does not reopen its reel's smart sound.
#include "common/Game.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM185/QIM185.h"
#include "host/Host.h"

namespace rw {
namespace {

int GetSymbolForMoreTumble(Previous<&TumblerStart::GetSymbolForMoreTumble> previous, TumblerStart& self, int reel, int segment) {
    const int symbol = previous(self, reel, segment);
    Game& game = self.game;
    if (!UpgradeOnRetumble(game)) return symbol;
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    const int upgrade = evaluator.GetSymbolAtAttributeIndex("Bonus", "Transform", 1);
    return symbol == upgrade ? evaluator.GetSymbolAtAttributeIndex("Bonus", "Split", 0) : symbol;
}

void Load(Game& game) {
    TumblerStart& start = game.ReelTumbler->As<ReelTumbler>().start();
    start.GetSymbolForMoreTumble.Wrap(GetSymbolForMoreTumble);
    SmartSoundOncePerSpin(start);
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
