// The pick's roll-up moves the experience meters by its share of the act's win; experience earned elsewhere only queues its
// level-ups.
#include "common/MetaGame.h"

#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void RollupStart(Previous<&MetaGame::RollupStart> previous, MetaGame& self, const Money& amount) {
    previous(self, amount);
    Game& game = self.game;
    if (self.Tournament.IsEnabled || !PickStageOf(game).InPickBonus) return;
    const Act& act = game.CurrentAct();
    if (act.win <= 0) return;
    const auto moved = [&](const std::optional<Money>& final, const std::optional<Money>& before) {
        const Money start = before.value_or(0);
        return start + (final.value_or(start) - start) * amount / act.win;
    };
    self.XP_PACKET.game.currentXP = moved(act.gameXP, self.Metagame.Game.PreviousXP);
    self.XP_PACKET.player.currentXP = moved(act.playerXP, self.Metagame.Player.PreviousXP);
}

void ASynchGameXPUp(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    if (level != game.MetaGame->Metagame.Game.Level) game.GameLevelUp(level, previousXP, nextXP, 0, 0);
}

void ASynchPlayerXPUp(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    if (level != game.MetaGame->Metagame.Player.Level) game.PlayerLevelUp(level, previousXP, nextXP, 0, 0, false);
}

void Load(Game& game) {
    MetaGame& meta = *game.MetaGame;
    if (meta.RollupStart) meta.RollupStart.Wrap(RollupStart);
    game.ASynchGameXPUp = ASynchGameXPUp;
    game.ASynchPlayerXPUp = ASynchPlayerXPUp;
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
