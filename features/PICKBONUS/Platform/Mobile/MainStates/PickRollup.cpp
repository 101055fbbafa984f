// The pick roll-up on touch screens: the platform's roll-up pop-up over the pick, the meters following the roll-up, and a
// level passed during it shown over the pick before the pick goes on.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Render(Previous<&PickState::Render> previous, PickState& self) {
    previous(self);
    Game& game = self.game;
    if (game.RollupPlayer->drawRollupPopUp) game.Platform->UI->Ext<MobileUI>().DrawRollupPopup();
}

Ref<rw::State> Update(Previous<&PickState::Update> previous, PickState& self) {
    const Ref<rw::State> next = previous(self);
    Game& game = self.game;
    game.Platform->UI->Update();
    const MetaGame* const meta = game.MetaGame ? &*game.MetaGame : nullptr;
    if (game.RollupPlayer->IsRollingUp() || !meta || !(MeterAdvanced(meta->Game) || MeterAdvanced(meta->Player))) return next;
    self.As<PickRollup>().HandleLevelup();
    return self.DeriveNextState("PickLevelUp");
}

// The big-win pop-up of the pick win waits for the main level-up state: the pick shows level-ups only.
void HandleLevelup(PickRollup& self) {
    Game& game = self.game;
    LevelUpPopup& popup = game.MainStates["levelUp"]->Ext<LevelUpPopup>();
    const Money& win = PickBonusOf(game).Win;
    const Money bet = game.Stage->GetBet();
    const bool tournament = TournamentEnabled(game);
    if (game.StageName() != "Main" || bet <= 0 || win < bet * popup.BigWinThreshold || tournament || popup.BigWinPopupDone) return;
    popup.showBigWinPopup = true;
    popup.BigWinAmount = win;
    popup.IsBigWin = true;
    popup.returnFromBonus = false;
}

void Load(Game& game) {
    PickRollup& rollup = *game.MainStates.Slot<PickRollup>("PickRollup");
    rollup.Render.Wrap(Render);
    rollup.Update.Wrap(Update);
    rollup.HandleLevelup = HandleLevelup;
}

const Module module{"Platform/Mobile/MainStates/PickRollup", Load};

}  // namespace
}  // namespace rw
