// The reward board's roll-ups sound like the bonus in the main stage: the pick sounds, the bonus section of the roll-up
// layout and the board's own music, which a celebration silences until the roll-up ends. They never pop up, and never jump
// to the board music's position.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

bool InPick(Game& game) {
    return BoardOf(game).IsInPick;
}

void SetPickMusicVolume(Game& game, double volume) {
    if (const host::Voice voice = ChoiceOf(game).PBUnderscore) game.Stage->SetVoiceVolume(voice, volume);
}

RollupSounds PickSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (!InPick(self.game)) return previous(self, win, bet);
    return {Cat("PBRollup", self.index), Cat("PBRollupTerm", self.index)};
}

void StartWithoutPopUp(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                       std::optional<double> ratio) {
    previous(self, win, bet, ratio);
    if (InPick(self.game)) self.drawRollupPopUp = false;
}

std::string PickStage(Previous<&RollupPlayer::GetCurrentStage> previous, RollupPlayer& self) {
    if (!InPick(self.game)) {
        self.UnderscoreName = "Underscore";
        return previous(self);
    }
    self.UnderscoreName = "PBUnderscore";
    return "Bonus";
}

// The roll-up sound never jumps to the board music's place; the bonus major's sync sound follows the host's stage, not the
// board's borrowed one.
void NoSyncInPick(Previous<&RollupPlayer::SyncToUnderscore> previous, RollupPlayer& self, std::string_view, bool sync) {
    Game& game = self.game;
    previous(self, game.StageName(), sync && !InPick(game));
}

// A slam, or the natural end, plays the terminator of every tier, the first of a speed-table roll-up's too, and leaves the
// shared celebration at its start. It raises no "CelebrationEnd": nothing that the family's games load waits on it.
void Slam(RollupPlayer& self) {
    if (self.index <= 0) return;
    Game& game = self.game;
    game.Print("SLAMALAMADINGDONG");
    self.slamTime = game.Now();
    self.currentTime = self.targetTime;
    if (self.slammed) self.drawRollupPopUp = false;
    // A sound still waiting for its beat would start after the end and never stop.
    game.Event->CancelDelayedEvent("CheckCurrentBeatRollUp");
    if (!self.muteTerm) {
        game.Print("RollupPlayer.rollupTermName: {}", self.rollupTermName);
        game.Print("RollupPlayer.rollupName: {}", self.rollupName);
        Surface& on = RollupSoundSurface(self);
        on.PlaySound(self.rollupTermName);
        on.StopSound(self.rollupName);
    }
    game.Slot->RewindMovie("Celebration");
    game.Slot->StopSound("Celebration");
    self.RestoreRollupMusic();
    self.celebration = false;
    self.index = 0;
    game.Event->Trigger("RollupPlayerSlam");
    game.Print("Slammed rollup");
}

// The bonus music comes back after a celebration there; otherwise the board's music does.
void RestoreMusic(RollupPlayer& self) {
    Game& game = self.game;
    const host::Voice bonusMusic = game.BonusUtility ? game.BonusUtility->UnderscoreVoice : host::Voice{};
    if (self.celebration && game.StageName() != "Main" && bonusMusic)
        game.Stage->SetVoiceVolume(bonusMusic, 1);
    else
        SetPickMusicVolume(game, 1);
}

void MutePBUnderscore(Game& game, const EventArgs&) {
    SetPickMusicVolume(game, 0);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(PickSounds);
    player.Start.Wrap(StartWithoutPopUp);
    player.GetCurrentStage.Wrap(PickStage);
    player.SyncToUnderscore.Wrap(NoSyncInPick);
    player.Slam = Slam;
    player.RestoreRollupMusic = RestoreMusic;
    game.Event->Register("CelebrationStart", MutePBUnderscore);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM191
