// The tumbler's drops on an upward reel: the host's rows are read from the bottom of the window, so that the strip runs
// upwards and the refill enters from below; a refill's new symbols rise exactly the cells they cross. A refill starts with
// no smart sound played, a bonus symbol that stays in it always waits for the reel to its left, and a new one does not
// reopen its reel's smart sound.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// The host's row, counted from the top of the strip, that a cell of the screen shows.
int HostRow(Game& game, int reel, int segment) {
    if (game.Ext<TumblerState>().Reel(reel).direction != "Up") return segment;
    return game.Stage->GetSegmentCount(reel) - segment + 1;
}

int GetSymbolForFreshTumble(Previous<&TumblerStart::GetSymbolForFreshTumble> previous, TumblerStart& self, int reel, int segment,
                            int topStop) {
    return previous(self, reel, HostRow(self.game, reel, segment), topStop);
}

int GetSymbolForMoreTumble(Previous<&TumblerStart::GetSymbolForMoreTumble> previous, TumblerStart& self, int reel, int segment) {
    return previous(self, reel, HostRow(self.game, reel, segment));
}

// Only a fresh drop starts above the window's height: the start has told the tumble in hand before it builds it.
double GetDropHeight(Previous<&TumblerStart::GetDropHeight> previous, TumblerStart& self) {
    return self.game.Ext<TumblerState>().retumble ? 0 : previous(self);
}

void Load(Game& game) {
    TumblerStart& start = game.ReelTumbler->As<ReelTumbler>().start();
    start.GetSymbolForFreshTumble.Wrap(GetSymbolForFreshTumble);
    start.GetSymbolForMoreTumble.Wrap(GetSymbolForMoreTumble);
    start.GetDropHeight.Wrap(GetDropHeight);
    SmartSoundOncePerSpin(start);
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
