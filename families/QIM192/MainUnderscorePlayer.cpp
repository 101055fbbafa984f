// The low and high impact underscores. Each state's step first counts the beat of the sound being worked on, except in
// "Off" and "FadingOut"; a swap waits for a beat of the playing loop, so that it lands in time.
#include <algorithm>
#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "families/QIM192/UnderscorePlayer.h"
#include "host/Keys.h"

namespace rw {

// A state machine plays the music: handleMainUnderscore runs the step of the current state, then
// applies a changed master volume and prints a change of state. The usual round is "Off",
// "FadingIn", "LowImpact", "SwapToHigh", "LowToHighTrans", "HighImpact", "SwapToLow",
// "HighToLowTrans" and "LowImpact" again. Calls from other states of the game start or stop
// sounds, or only leave a request for the next step. The current underscore decides whose position
// gives the beat and whose volume is set. Init must run before a start, since it fills in the
// sound names.
UnderscorePlayer& UnderscorePlayerOf(Game& game) {
    return game.Ext<UnderscorePlayer>();
}

namespace {

// Positions in the list of sound names, counted from 1; the order in Init must match.
constexpr int LOW = 1, HIGH = 2, TRANSITION = 3;
// Seconds of the fades in and out, and of each side of the low-to-high cross-fade.
constexpr double FADE = 2, CROSS_FADE = 0.001;

GameStage& Sounds(Game& game) {
    return *game.Stage;
}

std::string Named(UnderscorePlayer& player, int index) {
    return player.underscores[index - 1];
}

// Beats 1, 4, 7, ...: where a swap may land.
bool OnSwapBeat(const UnderscorePlayer& player) {
    // A count of 0, before a beat has been counted, gives -1 % 3 = -1 and so is no swap beat.
    return (player.beatCount - 1) % 3 == 0;
}

// Only the name changes here: sounds, timers and the current underscore are the caller's to set,
// and the new state's step runs at the next handling.
void Enter(UnderscorePlayer& player, std::string_view state) {
    player.currentState = state;
}

void Init(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.underscores = {"LowImpactUnderscore", "HighImpactUnderscore", "HighLowImpactTrans"};
    self.currentUnderscore = LOW;
    self.prevState = self.currentState = "Off";
    // Seconds the high loop holds after the last win, swap or roll-up frame.
    self.highImpactTimer = 5;
    self.beatCount = 0;
}

std::string GetCurrentUnderscore(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    return Named(self, self.currentUnderscore);
}

void CountBeat(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    // The stored time serves as a switch: a start sets it, and a fading stop clears it, which
    // freezes the count.
    if (!self.lastSoundTime) return;
    // Without a tempo a beat lasts for ever: every position lies in the first, so swaps land at once rather than never.
    const double position = Sounds(game).GetSoundPosition(self.GetCurrentUnderscore());
    // With a beat length of 500, position 1250 gives floor(2.5) + 1 = beat 3. The count follows
    // the position, so a loop that starts over goes back to beat 1.
    const int beat = self.beatLength > 0 ? int(std::floor(position / self.beatLength)) + 1 : 1;
    if (beat != self.beatCount) self.beatCount = beat;
}

void StartMainUnderscore(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    GameStage& sounds = Sounds(game);
    if (self.currentState == "Off") {
        self.currentUnderscore = LOW;
        const std::string low = self.GetCurrentUnderscore();
        sounds.PlaySound(low, "loop");
        // The exchange empties the saved position as it is used, so a later start without a new
        // abrupt stop plays from the beginning.
        if (self.underscoreSoundPosition) sounds.SetSoundPosition(low, *std::exchange(self.underscoreSoundPosition, std::nullopt));
        sounds.SetSoundVolume(low, 0);
        Enter(self, "FadingIn");
        self.underscoreFadeInTimer = game.Now();
    } else {
        sounds.SetSoundVolume(self.GetCurrentUnderscore(), 1);
    }
    self.timeSinceUnderscoreStart = game.Now();
    self.lastSoundTime = sounds.GetSoundPosition(self.GetCurrentUnderscore());
}

// The fade acts on the sound that plays; the low one is selected once it is over.
void StopMainUnderscore(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.mainUnderscoreFadeTimer = game.Now();
    Enter(self, "FadingOut");
    self.lastSoundTime.reset();
}

// A second stop before the next start keeps the first position.
void StopUnderscoreAbrupt(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    const std::string current = self.GetCurrentUnderscore();
    if (!self.underscoreSoundPosition) self.underscoreSoundPosition = Sounds(game).GetSoundPosition(current);
    Sounds(game).StopSound(current);
    Enter(self, "Off");
}

// While waiting in "SwapToLow" the high loop still plays, so going back needs only the state. In
// "HighToLowTrans" it is already stopped, so a flag asks that step to restart it on a swap beat.
// Other states only get a fresh hold time.
void SwapToHighImpact(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    if (self.currentState == "LowImpact")
        Enter(self, "SwapToHigh");
    else if (self.currentState == "SwapToLow")
        Enter(self, "HighImpact");
    else if (self.currentState == "HighToLowTrans")
        self.backToHigh = true;
    self.timeSinceUnderscoreStart = game.Now();
}

void SetMasterVolume(Game& game, double volume) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.masterVolume = volume;
    // The flag carries the volume to the sound even in states whose steps set none, such as
    // "LowImpact".
    self.masterVolumeChanged = true;
}

// The steps of the states.

void Off(Game&) {}

// A celebration holds the volume where it is, and the fade with it; the clock runs on, so the fade jumps ahead when it ends.
void FadingIn(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.countBeat();
    if (game.RollupPlayer->IsCelebrating()) return;
    // Half a second into the fade the volume is 0.5 / 2 = 0.25, times the master volume.
    const double volume = std::min((game.Now() - self.underscoreFadeInTimer) / FADE, 1.0);
    Sounds(game).SetSoundVolume(self.GetCurrentUnderscore(), volume * self.masterVolume);
    if (volume >= 1) Enter(self, self.currentUnderscore == LOW ? "LowImpact" : "HighImpact");
}

void LowImpact(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.countBeat();
    if (game.Input->GetBufferedKey(KEY_U)) self.swapToHighImpact();
}

void SwapToHigh(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.countBeat();
    if (!OnSwapBeat(self)) return;
    // The high loop's hold counts from the swap.
    self.mainUnderscoreFadeTimer = self.timeSinceUnderscoreStart = game.Now();
    const std::string high = Named(self, HIGH);
    Sounds(game).PlaySound(high, "loop");
    Sounds(game).SetSoundVolume(high, 0);
    Enter(self, "LowToHighTrans");
}

// Both loops play during the cross-fade: 0.00025 seconds in, the low one is at 0.75 and the high
// one at 0.25. A longer frame completes it in one step.
void LowToHighTrans(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.countBeat();
    GameStage& sounds = Sounds(game);
    const double elapsed = game.Now() - self.mainUnderscoreFadeTimer;
    const std::string low = Named(self, LOW), high = Named(self, HIGH);
    const double lowVolume = 1 - elapsed / CROSS_FADE;
    if (lowVolume > 0)
        sounds.SetSoundVolume(low, lowVolume * self.masterVolume);
    else
        sounds.StopSound(low);
    const double highVolume = (game.Now() - self.timeSinceUnderscoreStart) / CROSS_FADE;
    if (highVolume < 1) return sounds.SetSoundVolume(high, highVolume * self.masterVolume);
    sounds.SetSoundVolume(high, self.masterVolume);
    Enter(self, "HighImpact");
    // Until here the beat was counted on the low loop; from now on it follows the high one.
    self.currentUnderscore = HIGH;
}

// A roll-up keeps the high loop: the hold counts from its last frame.
void HighImpact(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.countBeat();
    if (game.RollupPlayer->IsRollingUp()) self.timeSinceUnderscoreStart = game.Now();
    if (game.Now() - self.timeSinceUnderscoreStart > self.highImpactTimer) Enter(self, "SwapToLow");
}

void SwapToLow(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.countBeat();
    GameStage& sounds = Sounds(game);
    // The lead-in starts two beats ahead of beat 49, or at beat 95, ahead of the loop's return to
    // beat 1. A beat can span many frames, so the playing check keeps it from being started again
    // on each.
    if ((self.beatCount == 47 || self.beatCount == 95) && !sounds.IsSoundPlaying("HighLowImpactPreTrans"))
        sounds.PlaySound("HighLowImpactPreTrans");
    if (self.beatCount != 49 && self.beatCount != 1) return;
    self.mainUnderscoreFadeTimer = self.timeSinceUnderscoreStart = game.Now();
    sounds.StopSound(Named(self, HIGH));
    sounds.PlaySound(Named(self, TRANSITION));
    self.currentUnderscore = TRANSITION;
    Enter(self, "HighToLowTrans");
}

// There are two ways out: a request for the high loop, taken on a swap beat of the transition
// sound, or else the end of that sound, which is played without looping.
void HighToLowTrans(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    self.countBeat();
    GameStage& sounds = Sounds(game);
    const std::string transition = Named(self, TRANSITION);
    if (self.backToHigh) {
        if (!OnSwapBeat(self)) return;
        self.mainUnderscoreFadeTimer = self.timeSinceUnderscoreStart = game.Now();
        sounds.PlaySound(Named(self, HIGH), "loop");
        sounds.StopSound(transition);
        self.currentUnderscore = HIGH;
        // Left set, the flag would turn the next transition back to the high loop as well.
        self.backToHigh = false;
        return Enter(self, "HighImpact");
    }
    if (sounds.IsSoundPlaying(transition)) return;
    sounds.PlaySound(Named(self, LOW), "loop");
    self.currentUnderscore = LOW;
    Enter(self, "LowImpact");
}

void FadingOut(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    const double elapsed = game.Now() - self.mainUnderscoreFadeTimer;
    // After 0.5 seconds the volume is (2 - 0.5) / 2 = 0.75, times the master volume.
    if (elapsed < FADE)
        return Sounds(game).SetSoundVolume(self.GetCurrentUnderscore(), std::min((FADE - elapsed) / FADE, 1.0) * self.masterVolume);
    Sounds(game).StopSound(self.GetCurrentUnderscore());
    self.currentUnderscore = LOW;
    Enter(self, "Off");
}

void HandleMainUnderscore(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    if (const auto step = self.states.find(self.currentState); step != self.states.end()) step->second(game);
    // This comes after the step, so a new master volume overrides what the step has just set and
    // goes to the sound the step left current.
    if (self.masterVolumeChanged) {
        Sounds(game).SetSoundVolume(self.GetCurrentUnderscore(), self.masterVolume);
        self.masterVolumeChanged = false;
    }
    if (self.currentState != self.prevState) {
        game.Print("CurrentState: {}", self.currentState);
        self.prevState = self.currentState;
    }
}

void Load(Game& game) {
    UnderscorePlayer& player = UnderscorePlayerOf(game);
    player.Init = Init;
    player.GetCurrentUnderscore = GetCurrentUnderscore;
    player.countBeat = CountBeat;
    player.startMainUnderscore = StartMainUnderscore;
    player.stopMainUnderscore = StopMainUnderscore;
    player.stopUnderscoreAbrupt = StopUnderscoreAbrupt;
    player.swapToHighImpact = SwapToHighImpact;
    player.setMasterVolume = SetMasterVolume;
    player.handleMainUnderscore = HandleMainUnderscore;
    // The keys must match the names passed to Enter: a state missing from this table has no step
    // and would stay until an outside call changes it.
    player.states = {{"Off", Off},
                     {"FadingIn", FadingIn},
                     {"LowImpact", LowImpact},
                     {"SwapToHigh", SwapToHigh},
                     {"LowToHighTrans", LowToHighTrans},
                     {"HighImpact", HighImpact},
                     {"SwapToLow", SwapToLow},
                     {"HighToLowTrans", HighToLowTrans},
                     {"FadingOut", FadingOut}};
    const int bpm = LayoutScenes(game).GetSceneInt("SOUND", "UNDERSCORE_BASE_BPM");
    // The length is in milliseconds: 120 beats a minute give 500. A tempo of zero or less gives 0,
    // which CountBeat takes as a single endless beat.
    player.beatLength = bpm > 0 ? 60000.0 / bpm : 0;
    player.masterVolume = 1;
    player.masterVolumeChanged = player.backToHigh = false;
}

const Module module{"MainUnderscorePlayer", Load};

}  // namespace
}  // namespace rw
