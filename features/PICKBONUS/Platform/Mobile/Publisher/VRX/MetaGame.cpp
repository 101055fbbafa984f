// The experience meters move with the pick win while it rolls up, not with the act's; a single pick's roll-up into the win
// meter alone moves none; and the level-up pop-ups pay the held pick share where no level is left for the pick to pass.
#include "common/MetaGame.h"

#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// The whole roll-up start outside tournaments: a single pick's roll-up into the win meter alone moves no experience; the
// share of the act's experience divides by the pick win while the pick is on, or after it, else by the act's win.
void RollupStart(MetaGame& self, const Money&) {
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    if (pick.InPick && PickLoopOf(game).RollupFromPickLoop && !pick.AfterPickRollupToCredits) return;
    const host::Act* const act = game.FindCurrentAct();
    if (!act) return;
    MoveExperienceTargets(self, *act, pick.InPick || pick.AfterPick ? pick.Win : act->win);
}

void NoExperience(MetaGame&, const Money&) {}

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
    meta.RollupStart = meta.Tournament.IsEnabled ? NoExperience : RollupStart;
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
