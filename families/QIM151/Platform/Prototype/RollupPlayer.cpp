// On the development platform the family rolls up with an older start and slam that handle the sounds themselves: no
// celebration events, no beat-mapped sounds and no ducking of the music; the pick's roll-up loops its sound, as a "QEP"
// roll-up above the first tier does, and the pick's music stays silent once the roll-up has been slammed.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Sound.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"
#include "host/Host.h"

namespace rw::QIM151 {
namespace {

// The ratio is the win against the bet alone: a tournament's ratio is not taken.
void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double>) {
    Game& game = self.game;
    const double ratio = bet > Money() ? win.ToDouble() / bet.ToDouble() : 0;
    const double now = game.Now();
    ResetRollup(self, win, now);
    game.Slot->RewindMovie("common_RollupPopupIntro");
    if (ratio <= 0) return;

    const std::string type = RollupType(game), stage = self.GetCurrentStage();
    TakeTier(self, ratio, RollupThresholds(game, stage), win, bet);
    self.TakeSoundObject();
    if (RollupSetting(game, stage, "TERM_BAKED_IN").IsSet() && !self.celebration) self.rollupTermName = "RollupTerm";
    self.targetTime = self.GetEndTime(type, stage, win, ratio, now);

    const bool pick = PickBonusOf(game).rollup;
    if (self.celebration) {
        if (pick)
            game.Stage->SetSoundVolume(self.UnderscoreName, 0);
        else if (game.StageName() != "Main" && game.BonusUtility->UnderscoreVoice)
            game.Stage->SetVoiceVolume(game.BonusUtility->UnderscoreVoice, 0);
    }
    Surface& on = RollupSoundSurface(self);
    if ((type == "QEP" && self.rollupName != "Rollup1") || pick)
        on.PlaySound(self.rollupName, "loop");
    else
        on.PlaySound(self.rollupName);
    self.SyncToUnderscore(stage, RollupSetting(game, stage, "SYNC").IsSet());
    if (win >= bet && game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP")) self.drawRollupPopUp = true;
}

// Whether or not a roll-up runs, a slam sounds the term (unless it is muted) and ends with "RollupPlayerSlam": a slam while
// nothing rolls up replays the last one's term. Such a slam also takes the pop-up away: it would restart the pop-up's hold,
// and a player who keeps pressing would keep the win cycle waiting for ever.
void Slam(RollupPlayer& self) {
    Game& game = self.game;
    self.slamTime = game.Now();
    self.currentTime = self.targetTime;
    if (self.slammed || self.index <= 0) self.drawRollupPopUp = false;

    const std::string stage = self.GetCurrentStage();
    const bool plainFirstTier = RollupType(game) == "QEP" && self.rollupName == "Rollup1" && stage == "Main" &&
                                !RollupSetting(game, "Main", "SLAM_ROLLUP_1").IsSet();
    if (!plainFirstTier && !self.muteTerm) {
        Surface& on = RollupSoundSurface(self);
        on.PlaySound(self.rollupTermName);
        on.StopSound(self.rollupName);
    }
    game.Slot->RewindMovie("Celebration");
    if (game.host.control && game.host.control->DrawGlass()) game.Slot->RewindMovie("CelebrationTop");
    game.Slot->StopSound("Celebration");
    const bool pick = PickBonusOf(game).rollup;
    if (self.celebration && !pick && game.StageName() != "Main" && game.BonusUtility->UnderscoreVoice)
        game.Stage->SetVoiceVolume(game.BonusUtility->UnderscoreVoice, 1);
    if (pick) game.Stage->SetSoundVolume(self.UnderscoreName, 0);
    self.celebration = false;
    self.index = 0;
    game.Event->Trigger("RollupPlayerSlam");
    game.Print("Slammed rollup");
}

void Load(Game& game) {
    game.RollupPlayer->Start = Start;
    game.RollupPlayer->Slam = Slam;
}

const Module module{"Platform/Prototype/RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM151
