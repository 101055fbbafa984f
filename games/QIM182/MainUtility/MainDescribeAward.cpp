// A ways win reads "WIN", the amount a way, and the ways; the bonus symbol's award into the free games reads the same,
// over the ways of the bonus symbol.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int ScatterAwardType = 9;

std::string DescribeWaysWin(DescribeAward& self, const host::Award& award, int ways) {
    Game& game = self.game;
    if (award.type == ScatterAwardType) return Cat("SCATTER WIN ", game.MONETARY_FORMAT(award.win));
    return Cat("WIN ", game.MONETARY_FORMAT(award.win / ways), " X ", ways, " WAY", ways > 1 ? "S" : "");
}

// Without a ways count for the bonus symbol the award reads as the framework's.
std::string DescribeFreeGamesAward(Previous<&DescribeAward::DescribeFreeGamesAward> previous, DescribeAward& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    const host::Award* const award = act.awards.Find(game.Utility().CurrentAward);
    const int bonus = game.Stage->GetBonusSymbol();
    if (!award || !act.ways || !act.ways->contains(bonus) || act.ways->at(bonus) <= 0) return previous(self);
    return self.DescribeWaysWin(*award, act.ways->at(bonus));
}

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.DescribeWaysWin = DescribeWaysWin;
    describe.DescribeFreeGamesAward.Wrap(DescribeFreeGamesAward);
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
