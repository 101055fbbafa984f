// The credit roll-up: a win counts up on the meters over a time set by its size against the bet, with the sound of its tier.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Sound.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/RollupSoundStart.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

// BeatCheck names the event that Load registers, ArmBeatCheck schedules and Slam cancels. All
// three must use the same name, or a waiting check would survive the end of its roll-up.
constexpr std::string_view PopupIntro = "common_RollupPopupIntro", BeatCheck = "CheckCurrentBeatRollUp";

// Whether the running roll-up's sound was started looping: such a sound has no end of its own to play on to.
struct RollupSoundLoops {
    bool loops = false;
};

// The tournament flag the platform fixed when it loaded, not the host's answer of this moment.
bool QEPTimedBySound(RollupPlayer& self) {
    Game& game = self.game;
    return !game.IsPrototype() && TournamentEnabled(game);
}

// TakeTier must have run first: the result depends on the rollupName and celebration flag it sets.
// The value returned is a point on the game clock, not a duration.
double GetEndTime(RollupPlayer& self, std::string_view type, std::string_view stage, const Money& win, double ratio, double now) {
    Game& game = self.game;
    Rollup& rollup = *game.Rollup;
    if (type == "QEP") {
        if (self.QEPTimedBySound()) return now + rollup.CalculateTargetTimeBySound(self.rollupName);
        const double multiplier = game.Stage->GetBetMultiplier();
        double end = now;
        const int tiers = game.LYT.Int("ROLLUP.SPEED.NUM_SPEED");
        // There is no break, so the last row the win reaches decides. With limits 10 and 50 and a
        // multiplier of 2, a win of 60 reaches row 1 (20) but not row 2 (100), and row 1's speed
        // sets the end. If no row is reached, the end stays at `now` and the next Update finishes
        // the roll-up.
        for (int tier = 1; tier <= tiers; ++tier) {
            const double limit = game.LYT.Number(Cat("ROLLUP.SPEED.LIMIT_", tier));
            if (win < Money::FromNumber(limit * multiplier)) continue;
            const double speed = game.LYT.Number(Cat("ROLLUP.SPEED.SPEED_", tier)) * multiplier;
            end = now + rollup.CalculateTargetTimeBySpeed(speed, win.ToDouble());
        }
        return end;
    }
    if (self.celebration || RollupSetting(game, stage, "SYNC").IsSet()) return CelebrationEndTime(self, ratio, now);
    const double duration = rollup.CalculateTargetTimeBySound(self.rollupName);
    game.Print("{} Duration: {}", self.rollupName, NumberText(duration));
    // The offset ends the count before the sound is over, so that the term, played by the ending,
    // overlaps its tail. A 4 second sound with an offset of 0.5 ends at now + 3.5.
    return now + duration - RollupSetting(game, stage, "TERM_OFFSET").Number({}, 0);
}

// The order matters: the reset comes first, then the tier with its sound names, then the surface,
// and only then the end time and the sounds, which read all of these. A tier above 0 is what makes
// Update and Slam act.
void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    Game& game = self.game;
    const double share = ratio ? *ratio : Ratio(win, bet);
    const double now = game.Now();
    ResetRollup(self, win, now);
    game.Slot->RewindMovie(PopupIntro);
    // Every start reads the type, the stage and its tiers; a stage without tiers fails only where a roll-up would use them.
    const std::string type = RollupType(game), stage = self.GetCurrentStage();
    const bool tiered = game.LYT.Has(Cat("ROLLUP.", stage, ".NUM_ROLLUP"));
    const List<double> thresholds = tiered ? RollupThresholds(game, stage) : List<double>{};

    // A win of nothing, or a ratio of 0, stops here: the clock and target are reset, but no tier
    // is taken, no sound starts and no event fires.
    if (share <= 0) return;

    TakeTier(self, share, tiered ? thresholds : RollupThresholds(game, stage), win, bet);
    self.TakeSoundObject();
    // The term is already part of the roll-up sound here, so Update mutes the separate one when
    // the count runs its full time. This unnumbered term is left for a roll-up that is slammed
    // early.
    if (RollupSetting(game, stage, "TERM_BAKED_IN").IsSet() && !self.celebration) self.rollupTermName = "RollupTerm";

    self.targetTime = self.GetEndTime(type, stage, win, share, now);
    self.HandleSoundsOnStart();
    if (self.celebration) game.Event->Trigger("CelebrationStart");
    // The pop-up is only armed here. While the index is above 0, IsRollingUp does not look at the
    // flag; the hold and fade begin once the count has ended.
    if (win >= bet && game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP")) self.drawRollupPopUp = true;
}

// The names come from the index, not from the win or bet, so TakeTier sets the index before it
// calls this. Index 3 gives "Rollup3" and "RollupTerm3".
RollupSounds GetRollupSounds(RollupPlayer& self) {
    return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
}

void TakeSoundObject(RollupPlayer& self) {
    self.SoundObject = nullptr;
}

std::string GetCurrentStage(RollupPlayer& self) {
    return std::string(self.game.StageName());
}

// A length of 0 counts as having no underscore to follow. Both waits on the beat are skipped then,
// because the check reads its beats from that sound.
bool UnderscoreHasLength(RollupPlayer& self) {
    return self.game.Stage->GetSoundDuration(self.UnderscoreName) != 0;
}

// The last three flags reach CheckCurrentBeatRollUp as p1, p2 and p3, in this order.
void ArmBeatCheck(Game& game, bool isRollUp, bool isRollUpLoop, bool isCelebration) {
    game.Event->TriggerOnCondition(BeatCheck, true, 0, true, isRollUp, isRollUpLoop, isCelebration);
}

void HandleSoundsOnStart(RollupPlayer& self) {
    StartRollupSounds(self, FrameworkLoopRule);
}

}  // namespace

double CelebrationEndTime(RollupPlayer& self, double ratio, double now) {
    Game& game = self.game;
    Rollup& rollup = *game.Rollup;
    // The comparison is strict: with a cap of 50, a ratio of exactly 50 is still timed by the
    // speed, and only one above it lasts as long as its sound.
    if (ratio > game.LYT.Number("ROLLUP.CELEBRATION.CAP")) return now + rollup.CalculateTargetTimeBySound(self.rollupName);
    return now + rollup.CalculateTargetTimeBySpeed(game.LYT.Number("ROLLUP.CELEBRATION.SPEED"), ratio);
}

bool& RollupSoundLooping(RollupPlayer& self) {
    return self.Ext<RollupSoundLoops>().loops;
}

bool FrameworkLoopRule(RollupPlayer& self, std::string_view type, bool sync) {
    return (sync && !self.celebration) || (self.celebration && type == "QEP");
}

void StartRollupSounds(RollupPlayer& self, RollupLoopRule loops, bool duckMusic, std::string_view duckingKey) {
    Game& game = self.game;
    const std::string stage = self.GetCurrentStage(), type = RollupType(game);
    // Cleared before any check is armed, so that the first check notes the current beat instead of
    // comparing with one left by an earlier roll-up.
    self.CurrentBeat = 0;
    if (self.RollupMusicPlaying(stage)) {
        if (self.celebration) {
            if (duckMusic) self.SetRollupMusicVolume(0);
            if (game.LYT.IsSet("SOUND.BEAT_MAPPING_CELEBRATION") && UnderscoreHasLength(self)) ArmBeatCheck(game, false, false, true);
        } else if (duckMusic) {
            // Any stage other than "Main" takes the bonus level. Both fallbacks are string
            // literals, so the view stays valid.
            if (duckingKey.empty())
                duckingKey = stage == "Main" ? "SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP" : "SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP";
            self.SetRollupMusicVolume(game.LYT.Number(duckingKey));
        }
    }

    const bool sync = RollupSetting(game, stage, "SYNC").IsSet();
    const bool loop = loops(self, type, sync);
    if (!game.LYT.IsSet("SOUND.BEAT_MAPPING_ROLLUP") || !UnderscoreHasLength(self))
        game.Event->Trigger("PlayRollUpSound", loop);
    else
        // One check per name: this one takes the place of a celebration's, whose loop then does not start.
        ArmBeatCheck(game, true, loop, false);

    self.SyncToUnderscore(stage, sync);
}

namespace {

bool RollupMusicPlaying(RollupPlayer& self, std::string_view stage) {
    return static_cast<bool>(self.game.Utility(stage).UnderscoreVoice);
}

void SetRollupMusicVolume(RollupPlayer& self, double volume) {
    self.game.UnderscoreMusic->SetUnderscoreVolume(volume);
}

// The main underscore comes back by itself on "RollupPlayerSlam".
void RestoreRollupMusic(RollupPlayer& self) {
    Game& game = self.game;
    if (game.InBonus() && game.BonusUtility->UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(1);
}

}  // namespace

void SyncRollupToUnderscore(RollupPlayer& self, std::string_view stage, bool sync) {
    Game& game = self.game;
    Surface& on = RollupSoundSurface(self);
    // Read once, before either sound is moved, so that the roll-up sound and the major's sync
    // sound are set to the same position.
    const double underscoreAt = game.Stage->GetSoundPosition(self.UnderscoreName);
    if (sync && !self.celebration) on.SetSoundPosition(self.rollupName, underscoreAt);
    const std::optional<int>& major = game.BonusUtility->highestWin;
    if (game.LYT.IsSet("SOUND.BONUS_MAJOR_SYNC") && stage == "Bonus" && major) {
        const std::string name = Cat(game.Stage->GetSymbolName(*major), "Sync");
        on.PlaySound(name);
        on.SetSoundPosition(name, underscoreAt);
    }
}

namespace {

void PlayRollUpSound(Game& game, const EventArgs& event) {
    RollupPlayer& self = *game.RollupPlayer;
    Surface& on = RollupSoundSurface(self);
    // Noted when the sound starts, which may be some beats after Start, so that EndRollupSounds
    // knows whether the sound must be stopped even without a term.
    RollupSoundLooping(self) = event.p1.IsSet();
    if (event.p1.IsSet())
        on.PlaySound(self.rollupName, "loop");
    else
        on.PlaySound(self.rollupName);
}

void CheckCurrentBeatRollUp(Game& game, const EventArgs& event) {
    RollupPlayer& self = *game.RollupPlayer;
    // Without a tempo there is no beat to wait for.
    if (const int tempo = game.Sound->GetCurrentUnderscoreBPM(); tempo > 0) {
        // 60000 divided by the tempo is the length of a beat in milliseconds: 500 at 120 beats per
        // minute. The double keeps the fraction, as at 140, where a beat lasts about 428.57.
        const int beat = game.Sound->GetCurrentBeat(self.UnderscoreName, 60000.0 / tempo);
        // The first check notes the beat and then returns, as the two are equal. If it notes beat
        // 7, later checks do nothing until the beat is no longer 7, so the sound starts on a beat
        // and not partway through one.
        if (self.CurrentBeat == 0) self.CurrentBeat = beat;
        if (beat == self.CurrentBeat) return;
    }
    if (event.p1.IsSet()) game.Event->Trigger("PlayRollUpSound", event.p2.IsSet());
    // Without a tempo the celebration's own check has started the loop already, before the roll-up's took its place.
    if (event.p3.IsSet() && !game.Slot->IsSoundPlaying("Celebration")) game.Slot->PlaySound("Celebration", "loop");
    // Reached only once the check has acted. The early return above leaves the event pending so
    // that it can be tried again.
    game.Event->CancelDelayedEvent(BeatCheck);
}

std::optional<bool> Update(RollupPlayer& self) {
    if (self.index <= 0) return std::nullopt;
    Game& game = self.game;
    const double now = game.Now();
    self.currentTime = now;
    if (now < self.targetTime) return false;
    // Both flags must be set before Slam: EndRollupSounds reads muteTerm, and StopRollupClock
    // drops the pop-up if slammed is still true. A Slam from elsewhere skips these lines and so
    // counts as cutting the roll-up short.
    if (RollupSetting(game, self.GetCurrentStage(), "TERM_BAKED_IN").IsSet() && !self.celebration) self.muteTerm = true;
    self.slammed = false;
    self.Slam();
    return true;
}

void Slam(RollupPlayer& self) {
    // EndRollup sets the index to 0, so a second call does nothing and the end events fire once
    // for each roll-up.
    if (self.index <= 0) return;
    StopRollupClock(self);
    // A sound still waiting for its beat would start after the end and never stop.
    self.game.Event->CancelDelayedEvent(BeatCheck);
    EndRollupSounds(self);
    EndRollup(self);
}

// This is more than a query: it sets alpha and moves the pop-up through its hold and fade. Lambda
// and GetTargetValue call it too. The call that finds the fade over clears the flag but still
// returns true; the next one returns false.
bool IsRollingUp(RollupPlayer& self) {
    if (self.index > 0) {
        self.alpha = 1;
        return true;
    }
    if (!self.drawRollupPopUp) return false;
    self.DrawRollupPopUp();
    return true;
}

void DrawRollupPopUp(RollupPlayer& self) {
    if (self.slammed) {
        self.drawRollupPopUp = false;
        return;
    }
    const Tree& lyt = self.game.LYT;
    const double hold = lyt.Number("PRESENTATION.ROLLUP_POPUP_HOLD_TIME"), fade = lyt.Number("PRESENTATION.ROLLUP_POPUP_FADE_TIME");
    const double shown = self.game.Now() - self.slamTime;
    if (shown <= hold)
        self.alpha = 1;
    else if (shown <= hold + fade)
        self.alpha = 1 - (shown - hold) / fade;
    else
        self.drawRollupPopUp = false;
}

bool IsCelebrating(RollupPlayer& self) {
    return self.celebration;
}

// Measured from currentTime, which Update moves on, and not from the live clock, so readings
// between two updates agree.
double Elapsed(const RollupPlayer& self) {
    return Progress(self.currentTime - self.startTime, self.targetTime - self.startTime);
}

double Lambda(RollupPlayer& self) {
    return self.IsRollingUp() ? Elapsed(self) : 1;
}

Money GetTargetValue(RollupPlayer& self) {
    return self.IsRollingUp() ? self.targetValue : Money();
}

// Unlike GetTargetValue, this doesn't ask whether a roll-up runs. Slam puts currentTime at
// targetTime, so the full win is still reported after the end.
Money GetCurrentValue(RollupPlayer& self) {
    return self.targetValue.Scaled(Elapsed(self));
}

double GetAlpha(RollupPlayer& self) {
    return self.alpha;
}

void Load(Game& game) {
    // The player is stored in the game first because the event handlers find it there. Its hooks
    // are filled before the events are registered, since Register is given the handlers from them.
    game.RollupPlayer = game.Make<RollupPlayer>();
    RollupPlayer& player = *game.RollupPlayer;
    player.Start = Start;
    player.Update = Update;
    player.Slam = Slam;
    player.IsRollingUp = IsRollingUp;
    player.IsCelebrating = IsCelebrating;
    player.Lambda = Lambda;
    player.GetTargetValue = GetTargetValue;
    player.GetCurrentValue = GetCurrentValue;
    player.GetAlpha = GetAlpha;
    player.GetRollupSounds = GetRollupSounds;
    player.GetCurrentStage = GetCurrentStage;
    player.TakeSoundObject = TakeSoundObject;
    player.HandleSoundsOnStart = HandleSoundsOnStart;
    player.RollupMusicPlaying = RollupMusicPlaying;
    player.SetRollupMusicVolume = SetRollupMusicVolume;
    player.RestoreRollupMusic = RestoreRollupMusic;
    player.SyncToUnderscore = SyncRollupToUnderscore;
    player.QEPTimedBySound = QEPTimedBySound;
    player.GetEndTime = GetEndTime;
    player.DrawRollupPopUp = DrawRollupPopUp;
    player.PlayRollUpSound = PlayRollUpSound;
    player.CheckCurrentBeatRollUp = CheckCurrentBeatRollUp;

    game.Event->New("RollupPlayerSlam");
    game.Event->Register("PlayRollUpSound", player.PlayRollUpSound);
    game.Event->Register(BeatCheck, player.CheckCurrentBeatRollUp);
}

const Module module{"RollupPlayer", Load};

}  // namespace

std::string RollupType(Game& game) {
    return game.host.scenes ? game.host.scenes->GetSceneString("ROLLUP", "TYPE") : std::string();
}

double RollupRatio(Game& game, const Money& win, const Money& bet) {
    const bool tournament = TournamentEnabled(game) && game.host.metaGame;
    // Without the host's meta game there is no tournament bet to ask for, so the bet passed in is
    // used even in a tournament.
    return Ratio(win, tournament ? game.host.metaGame->GetTournamentBet() : bet);
}

bool NeverTimedBySound(RollupPlayer&) {
    return false;
}

// The first tier needs no threshold, so NUM_ROLLUP of 4 gives three. With limits of 1, 5 and 20, a
// ratio of 7 reaches two of them and lands in tier 3.
List<double> RollupThresholds(Game& game, std::string_view stage) {
    List<double> thresholds;
    const int tiers = game.LYT.Int(Cat("ROLLUP.", stage, ".NUM_ROLLUP"));
    for (int tier = 1; tier < tiers; ++tier) thresholds.push_back(game.LYT.Number(Cat("ROLLUP.", stage, ".ROLLUP_", tier)));
    return thresholds;
}

// targetTime is left alone: KeepEndQEPBelowEverySpeed returns the value that the previous roll-up
// left there.
void ResetRollup(RollupPlayer& player, const Money& win, double now) {
    player.startTime = player.currentTime = now;
    player.targetValue = win;
    player.muteTerm = false;
    player.slammed = true;
}

void TakeTier(RollupPlayer& player, double ratio, const List<double>& thresholds, const Money& win, const Money& bet) {
    const RollupTier tier = player.game.Rollup->CalculateIndex(ratio, thresholds);
    player.index = tier.index;
    player.celebration = tier.celebration;
    RollupSounds sounds = player.GetRollupSounds(win, bet);
    player.rollupName = std::move(sounds.rollup);
    player.rollupTermName = std::move(sounds.term);
}

void StopRollupClock(RollupPlayer& player) {
    player.slamTime = player.game.Now();
    // Moving the count to its end makes the progress 1, so the meters show the whole win however
    // early the slam came.
    player.currentTime = player.targetTime;
    if (player.slammed) player.drawRollupPopUp = false;
}

void EndRollupSounds(RollupPlayer& player) {
    Game& game = player.game;
    const std::string stage = player.GetCurrentStage();
    // For this one case the roll-up sound is left to play to its own end and no term follows,
    // unless it was started looping.
    const bool plainFirstTier = RollupType(game) == "QEP" && player.rollupName == "Rollup1" && stage == "Main" &&
                                !RollupSetting(game, "Main", "SLAM_ROLLUP_1").IsSet();
    bool& loops = RollupSoundLooping(player);
    if (!plainFirstTier && !player.muteTerm) {
        Surface& on = RollupSoundSurface(player);
        on.PlaySound(player.rollupTermName);
        on.StopSound(player.rollupName);
    } else if (loops) {
        // Left to play on, a looping sound would never end: it stops, still without a term.
        RollupSoundSurface(player).StopSound(player.rollupName);
    }
    loops = false;
}

// "CelebrationEnd" depends on the flag, so it fires before the flag is cleared. The index is 0
// before "RollupPlayerSlam" fires, so its listeners find no roll-up running and may start another.
void EndRollup(RollupPlayer& player) {
    Game& game = player.game;
    if (player.celebration) game.Event->Trigger("CelebrationEnd");
    game.Slot->StopSound("Celebration");
    player.RestoreRollupMusic();
    player.celebration = false;
    player.index = 0;
    game.Event->Trigger("RollupPlayerSlam");
}

namespace {

// This must apply the same limits and multiplier as the speed loop in GetEndTime, or the two would
// disagree on which wins have a row. A layout without NUM_SPEED has no rows, so no win reaches
// one.
bool ReachesASpeedLimit(Game& game, const Money& win) {
    const double multiplier = game.Stage->GetBetMultiplier();
    const int tiers = game.LYT.Int("ROLLUP.SPEED.NUM_SPEED", 0);
    for (int tier = 1; tier <= tiers; ++tier)
        if (win >= Money::FromNumber(game.LYT.Number(Cat("ROLLUP.SPEED.LIMIT_", tier)) * multiplier)) return true;
    return false;
}

}  // namespace

double KeepEndQEPBelowEverySpeed(Previous<&RollupPlayer::GetEndTime> previous, RollupPlayer& self, std::string_view type,
                                 std::string_view stage, const Money& win, double ratio, double now) {
    if (type == "QEP" && !self.QEPTimedBySound() && !ReachesASpeedLimit(self.game, win)) return self.targetTime;
    return previous(self, type, stage, win, ratio, now);
}

Surface& RollupSoundSurface(RollupPlayer& player) {
    return player.SoundObject ? *player.SoundObject : *player.game.Stage;
}

// For a win of 250 at a progress of 0.333, 83.25 is counted, which is floored to 83, so 167 is
// still to come. Once nothing rolls up the target is 0, and so is the result.
Money StillToCount(RollupPlayer& player) {
    const Money target = player.GetTargetValue();
    return target - target.Scaled(player.Lambda()).Floor();
}

const Tree& RollupSetting(Game& game, std::string_view stage, std::string_view key) {
    // The stage "Main" with the key "SYNC" reads "ROLLUP.Main.SYNC"; an empty stage reads
    // "ROLLUP.SYNC".
    return game.LYT.Find(stage.empty() ? Cat("ROLLUP.", key) : Cat("ROLLUP.", stage, ".", key));
}

Surface& RollupSoundOwner(Game& game, std::string_view sound) {
    return game.Stage->SoundExists(sound) ? static_cast<Surface&>(*game.Stage) : *game.Slot;
}

double RollupSoundOwnersLength(Rollup& rollup, std::string_view sound) {
    return RollupSoundOwner(rollup.game, sound).GetSoundDuration(sound);
}

// The sound plays on its owner, while EndRollupSounds stops it on RollupSoundSurface. A layer that
// uses this handler needs SoundObject to name that same owner wherever it is not the current
// stage.
void PlayRollUpSoundOnOwner(Game& game, const EventArgs& event) {
    const std::string& name = game.RollupPlayer->rollupName;
    RollupSoundLooping(*game.RollupPlayer) = event.p1.IsSet();
    RollupSoundOwner(game, name).PlaySound(name, event.p1.IsSet() ? std::optional<std::string_view>("loop") : std::nullopt);
}

}  // namespace rw
