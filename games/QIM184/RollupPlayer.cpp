// Inside the pick a roll-up plays the tier's sounds, is timed as a celebration, starts at the pick music's place and leaves
// that music at its volume.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupSoundStart.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

// The wrappers stay installed for the whole game, so each asks this at its call and hands roll-ups
// outside the pick to the earlier layers.
bool InPick(RollupPlayer& self) {
    return PickBonusOf(self.game).InPick;
}

// In tier 3 the pair is "PBRollup3" and "PBRollupTerm3", whatever the win and bet are.
RollupSounds TierSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (!InPick(self)) return previous(self, win, bet);
    return {OfTier(self.game, "PBRollup"), OfTier(self.game, "PBRollupTerm")};
}

double TimedAsCelebration(Previous<&RollupPlayer::GetEndTime> previous, RollupPlayer& self, std::string_view type, std::string_view stage,
                          const Money& win, double ratio, double now) {
    // The type "QEP" keeps its earlier timing even inside the pick.
    if (!InPick(self) || type == "QEP") return previous(self, type, stage, win, ratio, now);
    return CelebrationEndTime(self, ratio, now);
}

void FollowPickMusic(Previous<&RollupPlayer::HandleSoundsOnStart> previous, RollupPlayer& self) {
    if (!InPick(self)) return previous(self);
    // The sounds start before the position is set, so that the place taken from the music applies
    // to the roll-up that has just begun.
    StartRollupSounds(self, FrameworkLoopRule, false);
    RollupSoundSurface(self).SetSoundPosition(self.rollupName, self.game.Stage->GetSoundPosition(self.UnderscoreName));
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(TierSounds);
    player.GetEndTime.Wrap(TimedAsCelebration);
    player.HandleSoundsOnStart.Wrap(FollowPickMusic);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM184
