#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "core/Maybe.h"

namespace rw {

// What the main spin state keeps of the sound under the reels, in its `Ext<SpinSound>()`; both stages read the main one.
struct SpinSound {
    // "ReelSpin<n>"; absent before the first spin.
    Maybe<std::string> SpinSoundName;
    // The number of the last spin sound: absent before the first spin, when the scene integer COUNTER stands for it, and
    // after a spin that found the frozen loop running.
    Maybe<int> SpinSoundIndex;
    // The player slammed the spin.
    bool Slammed = false;
};

// The next of `count` numbers after `last`: "SEQUENTIAL" in turn, wrapping to 1; "RANDOM" at random but never the same
// twice (1 with a single number); any other kind keeps `last`.
int NextNumber(Game& game, std::string_view kind, int last, int count);

// The spin sound of the main spin state; null while there is no such state, and then the spin has no sound.
SpinSound* SpinSoundOf(Game& game);

// How the sound under the reels ends with a spin, by the layout's spin-sound rules: it plays on (a trailing sound that was
// not slammed, the frozen loop, a long fade-out end), stops at once, or, slammed with fade on slam, fades out.
enum class SpinSoundEnding { PlaysOn, Stops, Fades };
SpinSoundEnding SpinSoundEndingOf(Game& game, bool slammed);

// The end of a spin's sound (the event's p1 is the state being entered): the sound under the reels, and `overlay` with it,
// stop or fade out as `SpinSoundEndingOf` says, and the frozen loop's fade is armed when the spin leads to idle.
void EndSpinSound(Game& game, const EventArgs& event, const std::optional<std::string>& overlay);

// Fades a sound of the current stage out over `length` seconds from now through the special-function list, then stops it,
// and `overlay` with it.
void FadeOutSound(Game& game, std::string sound, double length, std::optional<std::string> overlay = std::nullopt);

// `game.ReelSpinSound`: chooses and plays the sound under the spinning reels, maybe with an overlay, maybe on the next beat
// of the underscore, and stops, fades or trails it when the spin ends. Its handlers are on the event bus as bodies: a layer
// that replaces one unregisters the old body from its event and registers the new one.
struct ReelSpinSound : Kind<ReelSpinSound> {
    using Kind::Kind;

    // The underscore's beat when a beat-mapped start began to wait; 0 before.
    int CurrentBeat = 0;
    // The spin leads into a roll-up that ducks the music itself.
    bool GoingToWinCycle = false;
    int SpinOverlaySoundIndex = 0;
    Maybe<std::string> SpinOverlaySoundName;

    // The looping "ReelSpin1" of the frozen type, and its fade watcher in the special-function list (its key is its place
    // there). Both stay for the whole game once made.
    Voice _frozelkeyChannel;
    Ref<SpecialFunction> _frozenKey;

    GAME_HOOK(OnSpinStart, void(const EventArgs& event));
    // p1: the state being entered.
    GAME_HOOK(OnSpinEnd, void(const EventArgs& event));
    // Whether the spin that ends was slammed: by default the main spin state's flag, which a bonus slam does not set.
    HOOK(SpinWasSlammed, bool());
    // p1: the sound to start on the next beat.
    GAME_HOOK(CheckCurrentBeatReelSpin, void(const EventArgs& event));
    GAME_HOOK(CheckCurrentBeatOverlay, void(const EventArgs& event));
    // p1: the sound.
    GAME_HOOK(PlayReelSpinSound, void(const EventArgs& event));
    GAME_HOOK(PlayOverlaySound, void(const EventArgs& event));

    HOOK(GetReelSpinSound, std::string());
    HOOK(GetSpinOverlaySound, std::string());
    // The sound whose play position gives the beat.
    HOOK(GetBeatMapSound, std::string());
    // Installs the frozen loop's fade watcher, unless it is in the list already.
    HOOK(FrozenSound, void());
};

// `_frozenKey` of `ReelSpinSound`: fades the frozen loop out after the game has idled, then pauses it.
struct FrozenWatcher : Kind<FrozenWatcher, SpecialFunction> {
    using Kind::Kind;

    // The stage it was installed in, which sets its times and owns the voice.
    std::string stage;
    double checkTime = 0;
    bool armed = false;
};

}  // namespace rw
