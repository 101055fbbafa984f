// In the free spins the multiplier award leaves its act, to be paid after the return, and awards of type 11 are dropped
// unpresented; an act whose one award is a bonus-symbol record that pays nothing and leads nowhere has nothing to present.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

constexpr int MultiplierAwardType = -1;
constexpr int UnpresentedType = 11;

// Every multiplier award counts: an act's award is taken out of its win, so the bonus adds them up rather than keeping the
// last, which would lose the earlier ones.
void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    host::Act& act = game.CurrentAct();
    List<host::Award> kept;
    for (host::Award& award : awards) {
        if (award.type == MultiplierAwardType) {
            act.win = act.win - award.win;
            BonusMultAward(game) += award.win;
            HasMultiplierAward(game) = true;
        } else if (award.type != UnpresentedType) {
            kept.push_back(std::move(award));
        }
    }
    awards = std::move(kept);
}

// A bonus-symbol award that pays, or that retriggers, is presented: its win belongs on the meters, and the retrigger's way
// leads through the presentation to the finish-act step.
bool HasAwards(Spin& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (act.awards.empty()) return false;
    if (!game.InBonus() || act.awards.size() != 1 || act.nextStageKey) return true;
    const host::Award& only = act.awards[1];
    return only.type != game.Stage->GetBonusSymbol() || only.win != 0;
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.ModifyAwardList = ModifyAwardList;
    spin.HasAwards = HasAwards;
    spin.Ext<MultiplierAwardSpin>().HasMultiplierAward = false;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
