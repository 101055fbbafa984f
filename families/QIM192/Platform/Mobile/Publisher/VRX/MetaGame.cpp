// The experience meters jump to the act's final values as a roll-up starts, rather than moving in proportion to it: in the
// free games by what they earned beyond the trigger act, after them by the bonus result's act. Asynchronous updates only
// raise level-ups; their experience values are not shown.
#include "common/MetaGame.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM192/QIM192.h"

namespace rw {
namespace {

void WinCycleStart(MetaGame&) {}

void SetCurrent(MetaGame& self, const Money& gameXP, const Money& playerXP) {
    self.XP_PACKET.game.currentXP = gameXP;
    self.XP_PACKET.player.currentXP = playerXP;
}

void RollupStart(MetaGame& self, const Money&) {
    Game& game = self.game;
    const host::Act* const act = game.FindCurrentAct();
    if (!act) return;
    TriggerRecord& trigger = TriggerOf(game);
    if (game.InBonus())
        return SetCurrent(self, act->gameXP.value_or(0) - trigger.mainWinGameXP, act->playerXP.value_or(0) - trigger.mainWinPlayerXP);
    if (trigger.mainWinRollupPending) {
        trigger.mainWinRollupPending = false;
        const auto bonus = game.GameResults.find("Bonus");
        const host::Act* const bonusAct = bonus == game.GameResults.end() ? nullptr : bonus->second.acts.Find(game.MainUtility->CurrentAct);
        if (bonusAct && (bonusAct->gameXP || bonusAct->playerXP))
            SetCurrent(self, bonusAct->gameXP.value_or(0), bonusAct->playerXP.value_or(0));
        return;
    }
    SetCurrent(self, act->gameXP.value_or(0), act->playerXP.value_or(0));
}

void ASynchGameXPUp(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    if (level != game.MetaGame->Metagame.Game.Level) game.GameLevelUp(level, previousXP, nextXP, 0, 0);
}

void ASynchPlayerXPUp(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    if (level != game.MetaGame->Metagame.Player.Level) game.PlayerLevelUp(level, previousXP, nextXP, 0, 0, false);
}

void Load(Game& game) {
    MetaGame& meta = *game.MetaGame;
    meta.WinCycleStart = WinCycleStart;
    // A tournament leaves the experience alone, as the publisher's own start does.
    if (!meta.Tournament.IsEnabled) meta.RollupStart = RollupStart;
    game.ASynchGameXPUp = ASynchGameXPUp;
    game.ASynchPlayerXPUp = ASynchPlayerXPUp;
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
