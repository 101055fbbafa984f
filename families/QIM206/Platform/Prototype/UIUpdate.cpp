// The prototype's meters roll up the act's win without the pick's, which the pick rolls up itself.
#include "common/Game.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"

namespace rw {
namespace {

Money GetWin(PlatformUI& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    if (game.LYT.IsSet("PRESENTATION.POST_ROLL_UP") && main.returnFromBonus) return game.BonusUtility->winMeter;
    const std::optional<Money>& pickWin = QIM206Of(game).PickWin;
    const host::Act& act = main.ActInPlay();
    if (!act.optionsList.empty() && !pickWin) return main.parseAwards->ComputeWin();
    return pickWin ? *pickWin : game.CurrentAct().win;
}

void Load(Game& game) {
    game.Platform->UI->Ext<PrototypeUI>().GetWin = GetWin;
}

const Module module{"Platform/Prototype/UIUpdate", Load};

}  // namespace
}  // namespace rw
