// The tumbler's drops on an upward reel: the host's rows are read from the bottom of the window, so that the strip runs
// upwards and the refill enters from below; a refill's new symbols rise exactly the cells they cross. A refill starts with
// no smart sound played, a bonus symbol that stays in it always waits for the reel to its left, and a new one does not
// reopen its reel's smart sound. Both drops are the game's own: the pack's symbol lookups are not asked.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Numbers.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// The host's row, counted from the top of the strip, that a cell of the screen shows.
int HostRow(Game& game, int reel, int segment) {
    if (game.Ext<TumblerState>().Reel(reel).direction != "Up") return segment;
    return game.Stage->GetSegmentCount(reel) - segment + 1;
}

int FreshSymbol(TumblerStart& self, int reel, int segment, int topStop) {
    Game& game = self.game;
    const int row = HostRow(game, reel, segment);
    return game.Stage->GetSymbolFromReel(reel, Modulo(topStop + row - 1, game.Stage->GetStopCount(reel)) + 1);
}

int RefillSymbol(TumblerStart& self, int reel, int segment) {
    Game& game = self.game;
    return game.Stage->GetReelPicture(game.Utility().CurrentAct, reel, HostRow(game, reel, segment));
}

// Only a fresh drop starts above the window's height: the start has told the tumble in hand before it builds it.
double DropHeight(TumblerStart& self) {
    Game& game = self.game;
    return game.Ext<TumblerState>().retumble ? 0 : game.LYT.Number("TUMBLER.TUMBLE_HEIGHT_OFFSET");
}

const DropRules Drop{
    .freshSymbol = FreshSymbol,
    .refillSymbol = RefillSymbol,
    .dropHeight = DropHeight,
    .stayingBonusWaits = [](TumblerStart&, int reel) { return reel > 1; },
    .onRefillBonus = nullptr,
    .refillClearsSmartSoundPlayed = true,
};

void DoFreshTumble(TumblerStart& self) {
    LayFreshDrop(self, Drop);
}

void DoMoreTumble(TumblerStart& self, const Grid<bool>& pops) {
    LayRefillDrop(self, pops, Drop);
}

void Load(Game& game) {
    TumblerStart& start = game.ReelTumbler->As<ReelTumbler>().start();
    start.DoFreshTumble = DoFreshTumble;
    start.DoMoreTumble = DoMoreTumble;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
