// The social publisher holds back the experience that the hidden award brought: a free spin's act loses the award's share
// of its gain since the last act with awards.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "core/Maybe.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

// The experience of the act for which the hook last ran, in either stage.
struct RememberedXP : Extension<Spin> {
    Maybe<Money> playerXP, gameXP;
};

Money HeldBack(const Money& value, const Money& remembered, const Money& ratio) {
    return value - (value - remembered) * ratio;
}

void ModifyAwardList(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    RememberedXP& remembered = self.Ext<RememberedXP>();
    if (game.InBonus())
        for (const host::Award& award : awards) {
            if (!IsComplimentaryAward(award)) continue;
            // An act that wins nothing has no share to hold back.
            const Money ratio = act.win == 0 ? Money(0) : award.win / act.win;
            if (act.playerXP && act.gameXP && remembered.playerXP && remembered.gameXP) {
                act.playerXP = HeldBack(*act.playerXP, *remembered.playerXP, ratio);
                act.gameXP = HeldBack(*act.gameXP, *remembered.gameXP, ratio);
            }
        }
    remembered.playerXP = act.playerXP;
    remembered.gameXP = act.gameXP;
    previous(self, awards);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList.Wrap(ModifyAwardList);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
