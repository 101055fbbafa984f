// In the free games every bonus-symbol award of an act becomes one, at the end of the list: counts and wins summed, and
// the first cell of each.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"

namespace rw {
namespace {

void MergeBonusAwards(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    std::optional<host::Award> merged;
    List<host::Award> others;
    for (host::Award& award : awards) {
        if (!award.type || !game.Symbol->Attr(*award.type, "Bonus")) {
            others.push_back(std::move(award));
        } else if (!merged) {
            merged = std::move(award);
        } else {
            merged->ofAKindCount += award.ofAKindCount;
            merged->win += award.win;
            if (!award.involved.empty()) merged->involved.push_back(award.involved[1]);
        }
    }
    if (merged) others.push_back(std::move(*merged));
    awards = std::move(others);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = MergeBonusAwards;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
