// The tier's result on touch screens: the spin button slams its roll-up, the meta-game's meters move with it, a level reached
// shows its pop-ups over the board before the pick goes on, and the meta-game hears that a tier's win is shown.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM079/QIM079.h"
#include "host/Host.h"

namespace rw::QIM079 {
namespace {

Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    if (rollup.IsRollingUp() && game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton)) rollup.Slam();
    Ref<State> next = previous(self);
    if (!game.MetaGame) return next;
    MetaGame& meta = *game.MetaGame;
    meta.Update();
    if (!rollup.IsRollingUp() && (MeterAdvanced(meta.Game) || MeterAdvanced(meta.Player)) && !game.host.bridge)
        next = game.MainStates.Find("PickLevelUp");
    return next;
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    if (previous) previous(self, last);
    Game& game = self.game;
    if (IsNamed(last, "PickLevelUp") || !game.MetaGame) return;
    if (PickProgressionOf(game).CurrentTier == 1)
        game.MetaGame->WinCycleStart();
    else
        game.MetaGame->CustomWinCycleStart();
}

void Load(Game& game) {
    const Ref<UnChosenReveal> base = game.MainStates.Slot<UnChosenReveal>("UnChosenReveal");
    const Ref<UnChosenReveal> reveal = extend("UnChosenReveal", base);
    reveal->exec.Wrap(Frame);
    reveal->OnStateStart.Wrap(OnStateStart);
    game.MainStates.Slot<UnChosenReveal>("UnChosenReveal") = reveal;
}

const Module module{"Platform/Mobile/MainStates/Pick_Bonus/UnChosenReveal", Load};

}  // namespace
}  // namespace rw::QIM079
