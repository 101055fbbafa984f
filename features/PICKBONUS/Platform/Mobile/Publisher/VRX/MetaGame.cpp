// The experience meters move with the pick win while it rolls up, not with the act's; a single pick's roll-up into the win
// meter alone moves none; and the level-up pop-ups pay the held pick share where no level is left for the pick to pass.
#include "common/MetaGame.h"

#include "common/Game.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void RollupStart(Previous<&MetaGame::RollupStart> previous, MetaGame& self, const Money& award) {
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    if (pick.InPick && PickLoopOf(game).RollupFromPickLoop && !pick.AfterPickRollupToCredits) return;
    previous(self, award);
}

Money RolledUpWin(MetaGame& self) {
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    return pick.InPick || pick.AfterPick ? pick.Win : game.CurrentAct().win;
}

Money GameCredits(Previous<&MetaGameMeter::AwardCredits> previous, MetaGameMeter& self) {
    const PickBonus& pick = PickBonusOf(self.game);
    return previous(self) + (pick.AddAdditionalGame ? pick.PickGameCreditLevelupAward : Money());
}
int GameSpins(Previous<&MetaGameMeter::AwardSpins> previous, MetaGameMeter& self) {
    const PickBonus& pick = PickBonusOf(self.game);
    return previous(self) + (pick.AddAdditionalGame ? pick.PickGameSpinsLevelupAward : 0);
}
Money PlayerCredits(Previous<&MetaGameMeter::AwardCredits> previous, MetaGameMeter& self) {
    const PickBonus& pick = PickBonusOf(self.game);
    return previous(self) + (pick.AddAdditionalPlayer ? pick.PickPlayerCreditLevelupAward : Money());
}
int PlayerSpins(Previous<&MetaGameMeter::AwardSpins> previous, MetaGameMeter& self) {
    const PickBonus& pick = PickBonusOf(self.game);
    return previous(self) + (pick.AddAdditionalPlayer ? pick.PickPlayerSpinsLevelupAward : 0);
}

void Load(Game& game) {
    MetaGame& meta = *game.MetaGame;
    // In a tournament nothing moves the experience.
    if (!meta.Tournament.IsEnabled && meta.RollupStart) {
        meta.RollupStart.Wrap(RollupStart);
        meta.RolledUpWin = RolledUpWin;
    }
    if (meta.Game) {
        meta.Game->AwardCredits.Wrap(GameCredits);
        meta.Game->AwardSpins.Wrap(GameSpins);
    }
    if (meta.Player) {
        meta.Player->AwardCredits.Wrap(PlayerCredits);
        meta.Player->AwardSpins.Wrap(PlayerSpins);
    }
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
