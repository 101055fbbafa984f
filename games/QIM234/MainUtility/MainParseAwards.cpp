// In both stages every award's cells end up ordered by display reel, then segment, so that a banner's count takes the whole
// cluster; and a win bound for the win cycle defers its roll-up while a cell is to upgrade.
#include "common/MainUtility/MainParseAwards.h"

#include <algorithm>

#include "common/StageUtility.h"
#include "games/QIM234/QIM234.h"

namespace rw {
namespace {

using Awards = ParseAwards::Awards;

bool InvSort(ParseAwards&, const host::Cell& a, const host::Cell& b) {
    return a.reel != b.reel ? a.reel < b.reel : a.segment < b.segment;
}

void AwardSortInvolved(ParseAwards& self, Awards& awards) {
    ClusterParse& order = self.Ext<ClusterParse>();
    for (host::Award& award : awards)
        std::ranges::stable_sort(award.involved, [&](const host::Cell& a, const host::Cell& b) { return order.InvSort(a, b); });
}

void SortAfterAnimate(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, Awards& awards) {
    previous(self, awards);
    self.Ext<ClusterParse>().AwardSortInvolved(awards);
}

// Bound straight for the win cycle: the roll-up waits for the transformation while a cell is to upgrade.
void EnterWinCycle(Previous<&ParseAwards::EnterWinCycle> previous, ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    self.Ext<ClusterParse>().AwardSortInvolved(awards);
    bool& pending = game.MainUtility->Ext<UpgradeRollup>().pendingRollup;
    if (AnyCellMarked(game)) pending = true;
    if (!pending) previous(self, awards);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.HandleAnimate.Wrap(SortAfterAnimate);
    parse.EnterWinCycle.Wrap(EnterWinCycle);
    ClusterParse& order = parse.Ext<ClusterParse>();
    order.AwardSortInvolved = AwardSortInvolved;
    order.InvSort = InvSort;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
