// Every act after a spin's first is a remix, whose stops are the rows' and turn a row of N reels by 0 to N - 1: the wait
// refuses a remix stop outside that range, which the row spinner would wrap onto another picture than the act's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Wait.h"
#include "host/Results.h"

namespace rw {
namespace {

void CheckRowStops(Previous<&Wait::CheckShown> previous, Wait& self, const host::StageResult& result) {
    previous(self, result);
    const int reels = self.game.Stage->GetReelCount();
    for (int act = 2; act <= result.acts.size(); ++act) {
        const List<int>& stops = result.acts[act].stops;
        for (int row = 1; row <= stops.size(); ++row)
            if (stops[row] < 0 || stops[row] >= reels)
                Fail("act {} stops row {} at {}, where a remix turns a row of {} reels by 0 to {}", act, row, stops[row], reels, reels - 1);
    }
}

void Load(Game& game) {
    game.MainStates.wait->CheckShown.Wrap(CheckRowStops);
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
