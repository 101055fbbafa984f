// Before the awards are parsed, every award's cells run from the highest independent reel down.
#include <algorithm>

#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "games/QIM234/QIM234.h"

namespace rw {
namespace {

bool HigherReelFirst(Spin&, const host::Cell& a, const host::Cell& b) {
    return a.reel > b.reel;
}

void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    ClusterSpin& order = self.Ext<ClusterSpin>();
    for (host::Award& award : awards)
        std::ranges::stable_sort(award.involved, [&](const host::Cell& a, const host::Cell& b) { return order.SortInvolved(a, b); });
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.ModifyAwardList = ModifyAwardList;
    spin.Ext<ClusterSpin>().SortInvolved = HigherReelFirst;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
