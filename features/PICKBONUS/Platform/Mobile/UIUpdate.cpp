// While a single pick rolls up into the win meter alone, the credit meter stands still. The credits themselves stay as they
// are: the pick win reaches them once, when the pick ends.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"
#include "host/Host.h"

namespace rw {
namespace {

void HoldCredits(Previous<&PlatformUI::Update> previous, PlatformUI& self) {
    MobileUI& ui = self.Ext<MobileUI>();
    const Money kept = ui.Credits;
    previous(self);
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    const PickLoop& loop = PickLoopOf(game);
    if (!pick.InPick || !game.RollupPlayer->IsRollingUp() || !loop.RollupFromPickLoop || pick.AfterPickRollupToCredits) return;
    ui.Credits = kept;
    game.Slot->UpdateBankroll(kept.ToText());
}

void Load(Game& game) {
    game.Platform->UI->Update.Wrap(HoldCredits);
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
