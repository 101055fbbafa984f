// The pick loop and the multiplier roll-up on touch screens: the platform's input and meters update, the spin button slams a
// running roll-up, and a level passed during the act is shown over the board once no roll-up runs.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM125/Platform/Mobile/PickLevelUp.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

constexpr std::string_view LoopId = "QIM125.pickLoop", RollupId = "QIM125.pickRollup";

// One frame of the earlier state, then the slam and the level-up check; `revealed` says whether the level-up shows all faces.
Ref<State> AroundEarlier(State& self, std::string_view id, bool revealed) {
    Game& game = self.game;
    Platform& platform = *game.Platform;
    platform.Input->Update();
    platform.UI->Update();
    const Ref<State> next = self.Parent(id).CallFor(self);
    RollupPlayer& rollup = *game.RollupPlayer;
    if (rollup.IsRollingUp() && game.ButtonPressed(&platform.Settings->Ext<MobileSettings>().spinButton)) rollup.Slam();
    const MetaGame* const meta = game.MetaGame ? &*game.MetaGame : nullptr;
    if (rollup.IsRollingUp() || !meta || !(MeterAdvanced(meta->Game) || MeterAdvanced(meta->Player))) return next;
    const Ref<LevelUp> levelUp = game.BonusStates.Slot<LevelUp>("pickLevelUp");
    levelUp->Ext<PickLevelUpFlags>().revealed = revealed;
    return levelUp;
}

Ref<State> Loop(State& self) {
    return AroundEarlier(self, LoopId, false);
}

Ref<State> Rollup(State& self) {
    return AroundEarlier(self, RollupId, true);
}

void RollupStart(State& self, State* previous) {
    if (!IsNamed(previous, "pickLevelUp") && self.game.MetaGame) self.game.MetaGame->CustomWinCycleStart();
}

void Load(Game& game) {
    const Ref<PickLoop> loop = extendWithId("pickLoop", game.BonusStates.Slot<PickLoop>("pickLoop"), LoopId);
    loop->exec = Loop;
    game.BonusStates["pickLoop"] = loop;
    const Ref<State> rollup = extendWithId("pickRollup", game.BonusStates["pickRollup"], RollupId);
    rollup->exec = Rollup;
    rollup->OnStateStart = RollupStart;
    game.BonusStates["pickRollup"] = rollup;
}

const Module module{"Platform/Mobile/BonusStates/BonusPick", Load};

}  // namespace
}  // namespace rw::QIM125
