// The prototype's meters subtract the amount being rolled up. A pick act's win already lacks the pick award, held back at
// the reel stop, so its spin rolls up the act's win as it stands; the return from the pick rolls up the win meter.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

Money GetWin(PlatformUI& self) {
    Game& game = self.game;
    if (game.LYT.IsSet("PRESENTATION.POST_ROLL_UP") && game.MainUtility->returnFromBonus) return game.BonusUtility->winMeter;
    const host::Act* const act = game.FindCurrentAct();
    if (!act) return 0;
    if (IsPickAct(*act) && game.MainUtility->returnFromBonus) return game.MainUtility->winMeter;
    return act->win;
}

void Load(Game& game) {
    game.Platform->UI->Ext<PrototypeUI>().GetWin = GetWin;
}

const Module module{"Platform/Prototype/UIUpdate", Load};

}  // namespace
}  // namespace rw::QIM199
