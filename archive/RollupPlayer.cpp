// The older roll-up differs from the framework's in three ways: Start works out the ratio itself, against the tournament's
// bet while a tournament runs; a "QEP" roll-up keeps to the speed table in a tournament too, and a win below every step of
// it keeps the end time it had; and the roll-up sound starts at once, without waiting for the music's beat, with the music
// ducked on its voice, so its end has no beat check to call off.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupSoundStart.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The whole older start: the celebration is announced by the sounds' start, once the music is ducked and before the
// roll-up sound plays. A start with nothing to count starts nothing: a roll-up that runs keeps its tier and end time.
void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double>) {
    Game& game = self.game;
    const double ratio = RollupRatio(game, win, bet);
    const double now = game.Now();
    ResetRollup(self, win, now);
    game.Slot->RewindMovie("common_RollupPopupIntro");
    if (ratio <= 0) return;

    const std::string type = RollupType(game), stage = self.GetCurrentStage();
    TakeTier(self, ratio, RollupThresholds(game, stage), win, bet);
    self.TakeSoundObject();
    if (RollupSetting(game, stage, "TERM_BAKED_IN").IsSet() && !self.celebration) self.rollupTermName = "RollupTerm";
    self.targetTime = self.GetEndTime(type, stage, win, ratio, now);
    self.HandleSoundsOnStart();
    if (win >= bet && game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP")) self.drawRollupPopUp = true;
}

// The older end: no sound waits for a beat, so there is no beat check to call off.
void Slam(RollupPlayer& self) {
    if (self.index <= 0) return;
    StopRollupClock(self);
    EndRollupSounds(self);
    EndRollup(self);
}

// The main stage takes the bonus stage's level where the layout gives it none of its own.
double DuckedVolume(Game& game, std::string_view stage) {
    if (stage == "Main")
        if (const std::optional<double> level = game.LYT.FindNumber("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP")) return *level;
    return game.LYT.Number("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP");
}

void HandleSoundsOnStart(RollupPlayer& self) {
    Game& game = self.game;
    const std::string_view stage = game.StageName();
    if (self.RollupMusicPlaying(stage)) self.SetRollupMusicVolume(self.celebration ? 0 : DuckedVolume(game, stage));
    if (self.celebration) game.Event->Trigger("CelebrationStart");
    const std::string rollupStage = self.GetCurrentStage();
    const bool sync = RollupSetting(game, rollupStage, "SYNC").IsSet();
    const bool loop = FrameworkLoopRule(self, RollupType(game), sync);
    RollupSoundSurface(self).PlaySound(self.rollupName, loop ? std::optional<std::string_view>("loop") : std::nullopt);
    self.SyncToUnderscore(rollupStage, sync);
}

void SetRollupMusicVolume(RollupPlayer& self, double volume) {
    Game& game = self.game;
    if (const Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, volume);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.Start = Start;
    player.Slam = Slam;
    player.QEPTimedBySound = NeverTimedBySound;
    player.GetEndTime.Wrap(KeepEndQEPBelowEverySpeed);
    player.HandleSoundsOnStart = HandleSoundsOnStart;
    player.SetRollupMusicVolume = SetRollupMusicVolume;
    // No sound waits for a beat.
    game.Event->Unregister("PlayRollUpSound", player.PlayRollUpSound);
    game.Event->Unregister("CheckCurrentBeatRollUp", player.CheckCurrentBeatRollUp);
    player.PlayRollUpSound.Clear();
    player.CheckCurrentBeatRollUp.Clear();
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
