#pragma once

#include <optional>
#include <string>

#include "common/Library/Events.h"
#include "core/Functor.h"
#include "core/Money.h"
#include "core/Tree.h"

namespace rw {

// The tier of a roll-up, and whether the win passed every threshold.
struct RollupTier {
    int index = 1;
    bool celebration = false;
    bool operator==(const RollupTier&) const = default;
};

// `game.Rollup`: how long a roll-up lasts and which tier it has.
struct Rollup : Kind<Rollup> {
    using Kind::Kind;

    // The tier is 1 plus the leading thresholds that the ratio reaches.
    HOOK(CalculateIndex, RollupTier(double ratio, const List<double>& thresholds));
    // Seconds of the named sound on the current stage.
    HOOK(CalculateTargetTimeBySound, double(std::string_view sound));
    HOOK(CalculateTargetTimeBySpeed, double(double speed, double ratio));
};

struct RollupSounds {
    std::string rollup, term;
};

// `game.RollupPlayer`: counts a win up on the meters, with the sound of its tier, and ends by itself or when slammed.
// One for both stages. The meters show their value less GetTargetValue() scaled by 1 − Lambda(), so they climb linearly.
// A jackpot roll-up writes index (99), startTime, currentTime, targetTime and targetValue itself.
struct RollupPlayer : Kind<RollupPlayer> {
    using Kind::Kind;

    // Above 0 while a roll-up runs.
    int index = 0;
    double startTime = 0, currentTime = 0, targetTime = 0;
    Money targetValue;
    bool celebration = false;
    std::string rollupName, rollupTermName;
    std::string UnderscoreName = "Underscore";
    // When the last roll-up ended: the start of the pop-up's hold.
    double slamTime = 0;
    // The ending plays no term sound and leaves the roll-up sound playing.
    bool muteTerm = false;
    bool drawRollupPopUp = false;
    // From Start until the roll-up reaches its end time by itself.
    bool slammed = true;
    double alpha = 0;
    // The beat that the pending beat check noted; 0 for none.
    int CurrentBeat = 0;
    // Where the running roll-up's sounds play, end and are measured, kept until the next start even across a stage swap;
    // empty for the current stage. A layer whose roll-up sounds live elsewhere sets it as a roll-up starts.
    Ref<struct Surface> SoundObject;

    // The ratio defaults to win ÷ bet; a tournament passes the win against its own bet.
    HOOK(Start, void(const Money& win, const Money& bet, std::optional<double> ratio));
    // True on the frame on which the roll-up reached its end, false while it runs, nothing when none runs.
    HOOK(Update, std::optional<bool>());
    HOOK(Slam, void());
    // While a roll-up runs or its pop-up still shows.
    HOOK(IsRollingUp, bool());
    HOOK(IsCelebrating, bool());
    // Progress from 0 to 1; 1 when nothing rolls up.
    HOOK(Lambda, double());
    HOOK(GetTargetValue, Money());
    HOOK(GetCurrentValue, Money());
    HOOK(GetAlpha, double());
    HOOK(GetRollupSounds, RollupSounds(const Money& win, const Money& bet));
    // The stage whose ROLLUP settings apply.
    HOOK(GetCurrentStage, std::string());
    // Sets SoundObject as a roll-up with a tier starts, its sounds named; the framework's leaves it empty, for the stage.
    HOOK(TakeSoundObject, void());
    HOOK(HandleSoundsOnStart, void());
    // The music that the start of a roll-up ducks, on the stage given: whether it plays, and its volume. The stage's
    // underscore by default; a family with music of its own under its roll-ups names that.
    HOOK(RollupMusicPlaying, bool(std::string_view stage));
    HOOK(SetRollupMusicVolume, void(double volume));
    // As a roll-up ends, before "RollupPlayerSlam": the ducked music's volume back. The framework's gives the bonus
    // underscore its full volume; the main one comes back on that event, by the underscore music's own rule.
    HOOK(RestoreRollupMusic, void());
    // The roll-up sound moved to the underscore's position where the stage's roll-ups sync, and the bonus major's sync
    // sound started; HandleSoundsOnStart's last step.
    HOOK(SyncToUnderscore, void(std::string_view stage, bool sync));
    // Whether a "QEP" roll-up lasts as long as its sound in place of the speed table: in a tournament.
    HOOK(QEPTimedBySound, bool());
    // The clock at which a roll-up that Start begins at `now` ends: by the roll-up type's speed table, the celebration's cap
    // and speed, or the roll-up sound less the stage's term offset.
    HOOK(GetEndTime, double(std::string_view type, std::string_view stage, const Money& win, double ratio, double now));
    HOOK(DrawRollupPopUp, void());
    // The handlers of "PlayRollUpSound" (p1: loop) and "CheckCurrentBeatRollUp" (p1: play the roll-up sound, p2: loop it,
    // p3: start the celebration loop).
    GAME_HOOK(PlayRollUpSound, void(const EventArgs& event));
    GAME_HOOK(CheckCurrentBeatRollUp, void(const EventArgs& event));
};

// The win against the bet, or against the tournament's own bet while a tournament runs: the ratio that sets the tier where
// the tournament's bet counts. 0 for a bet of 0.
double RollupRatio(Game& game, const Money& win, const Money& bet);

// The QEPTimedBySound of a layer whose "QEP" roll-ups keep to the speed table in a tournament too.
bool NeverTimedBySound(RollupPlayer& player);

// The ratios ROLLUP_1 to ROLLUP_<NUM_ROLLUP - 1> of the stage's ROLLUP section, in order: the tiers' lower limits.
List<double> RollupThresholds(Game& game, std::string_view stage);
// The first steps of every Start: the clock and the target set, the term sound unmuted, and the roll-up taken as cut short
// until it runs its time.
void ResetRollup(RollupPlayer& player, const Money& win, double now);
// The tier of the win by CalculateIndex, and its sounds by GetRollupSounds.
void TakeTier(RollupPlayer& player, double ratio, const List<double>& thresholds, const Money& win, const Money& bet);
// The last steps of Slam once the sounds are dealt with: the celebration ends, the ducked music comes back
// (RestoreRollupMusic), and "RollupPlayerSlam" fires.
void EndRollup(RollupPlayer& player);

// The roll-up's last steps of starting its sounds: a synchronised roll-up sound moved to the underscore's place, and in the
// bonus the highest win's "<symbol>Sync" sound started there, where the layout asks for it.
void SyncRollupToUnderscore(RollupPlayer& player, std::string_view stage, bool sync);

// A "QEP" roll-up whose win reaches no row of the speed table keeps the end time that the previous roll-up left, rather
// than ending at once: a wrapper of GetEndTime.
double KeepEndQEPBelowEverySpeed(Previous<&RollupPlayer::GetEndTime> previous, RollupPlayer& self, std::string_view type,
                                 std::string_view stage, const Money& win, double ratio, double now);

// The surface of the running roll-up's sounds: its SoundObject, else the current stage.
Surface& RollupSoundSurface(RollupPlayer& player);

// The part of the win that the meters have not counted yet: whole units, so that the meters never show a fraction.
Money StillToCount(RollupPlayer& player);

// The game's roll-up variant: the scene text TYPE of the tag "ROLLUP", empty without the host's scenes.
std::string RollupType(Game& game);

// A value of the ROLLUP section of a stage, or of the section itself where `stage` is empty.
const Tree& RollupSetting(Game& game, std::string_view stage, std::string_view key);

// For games that do not all carry their own roll-up sounds: the stage's sound of that name where it has one, else the shared
// assets' (`Slot`); its length, as CalculateTargetTimeBySound; and the "PlayRollUpSound" handler that plays it there.
struct Surface& RollupSoundOwner(Game& game, std::string_view sound);
double RollupSoundOwnersLength(Rollup& rollup, std::string_view sound);
void PlayRollUpSoundOnOwner(Game& game, const EventArgs& event);

}  // namespace rw
