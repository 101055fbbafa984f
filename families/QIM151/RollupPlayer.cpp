// The pick's roll-up, on every platform: its own sounds and music, on the bonus stage's tiers and timings. Each call sets the
// names, so the reset for the main stage puts the main ones back by asking once more.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// The whole names: the pick's own during its roll-up, else the plain ones.
RollupSounds PickRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    const std::string_view pick = PickBonusOf(self.game).rollup ? "PB" : "";
    return {Cat(pick, "Rollup", self.index), Cat(pick, "RollupTerm", self.index)};
}

std::string PickRollupStage(RollupPlayer& self) {
    Game& game = self.game;
    const bool pick = PickBonusOf(game).rollup;
    self.UnderscoreName = pick ? "PBUnderscore" : "Underscore";
    // The development platform's older roll-up leaves the music's own name alone.
    if (game.PLATFORM != "PROTOTYPE") game.UnderscoreMusic->Name = self.UnderscoreName;
    return pick ? "Bonus" : std::string(game.StageName());
}

// A celebration silences the music first: the pick's own during its roll-up, else the free games' off the main stage.
void MuteForCelebration(Previous<&RollupPlayer::HandleSoundsOnStart> previous, RollupPlayer& self) {
    Game& game = self.game;
    if (self.celebration) {
        if (PickBonusOf(game).rollup)
            game.Stage->SetSoundVolume(self.UnderscoreName, 0);
        else if (game.StageName() != "Main" && game.BonusUtility->UnderscoreVoice)
            game.Stage->SetVoiceVolume(game.BonusUtility->UnderscoreVoice, 0);
    }
    previous(self);
}

void Load(Game& game) {
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.HandleSoundsOnStart.Wrap(MuteForCelebration);
    rollup.GetRollupSounds = PickRollupSounds;
    rollup.GetCurrentStage = PickRollupStage;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM151
