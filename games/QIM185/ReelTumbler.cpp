// The refill of a re-tumble, the game's own: the feature's layout of falls and delays, but while the free-spin upgrade is
// in force a dropped copy of the upgrade symbol comes in as the upgraded symbol, and each reel's smart sound plays at most
// once a spin: a refill starts with no smart sound played, a bonus symbol that stays in it always waits for the reel to its
// left, and a new one does not reopen its reel's smart sound.
#include "common/Game.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM185/QIM185.h"
#include "host/Host.h"

namespace rw {
namespace {

// The attribute lookups take the bonus stage's key: the flag is only ever true there.
int RefillSymbol(TumblerStart& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = self.GetSymbolForMoreTumble(reel, segment);
    if (!UpgradeOnRetumble(game)) return symbol;
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    const int upgrade = evaluator.GetSymbolAtAttributeIndex("Bonus", "Transform", 1);
    return symbol == upgrade ? evaluator.GetSymbolAtAttributeIndex("Bonus", "Split", 0) : symbol;
}

double DropHeight(TumblerStart& self) {
    return self.game.LYT.Number("TUMBLER.TUMBLE_HEIGHT_OFFSET");
}

bool AlwaysWaitsFromReel2(TumblerStart&, int reel) {
    return reel > 1;
}

const DropRules RefillDrop{
    .freshSymbol = nullptr,
    .refillSymbol = RefillSymbol,
    .dropHeight = DropHeight,
    .stayingBonusWaits = AlwaysWaitsFromReel2,
    // A new bonus symbol leaves its reel's smart sound as it is.
    .onRefillBonus = nullptr,
    .refillClearsSmartSoundPlayed = true,
};

void DoMoreTumble(TumblerStart& self, const Grid<bool>& pops) {
    LayRefillDrop(self, pops, RefillDrop);
}

void Load(Game& game) {
    game.ReelTumbler->As<ReelTumbler>().start().DoMoreTumble = DoMoreTumble;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
