// The sound under the spinning reels: chosen and started with the main spin, maybe with an overlay and on the underscore's
// beat, and stopped, faded or left to trail when a spin ends.
#include "common/ReelSpinSound.h"

#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/Sound.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Maybe.h"

namespace rw {
namespace {

constexpr std::string_view Scene = "SOUND.SPIN_SOUND";
constexpr std::string_view FrozenLoop = "ReelSpin1";

ReelSpinSound& Sounds(Game& game) {
    return *game.ReelSpinSound;
}

std::string SceneText(Game& game, std::string_view key) {
    return LayoutScenes(game).GetSceneString(Scene, key);
}

int SceneInt(Game& game, std::string_view key) {
    return LayoutScenes(game).GetSceneInt(Scene, key);
}

// The path of a key of the typed layout's spin-sound table.
std::string Key(std::string_view key) {
    return Cat("SOUND.SPIN_SOUND.", key);
}

bool Frozen(Game& game) {
    return SceneText(game, "TYPE") == "FROZEN";
}

// At once, on the next beat, or, with no underscore to beat to, not at all.
void Request(Game& game, const std::string& sound, bool beatMapped, std::string_view play, std::string_view check) {
    if (!beatMapped) return game.Event->Trigger(play, sound);
    if (game.Stage->GetSoundDuration(Sounds(game).GetBeatMapSound()) != 0) game.Event->TriggerOnCondition(check, true, 0, true, sound);
}

// The frozen loop plays on across spins; every other spin sound stops for the next.
void OnSpinStart(Game& game, const EventArgs&) {
    ReelSpinSound& self = Sounds(game);
    SpinSound* const state = SpinSoundOf(game);
    if (!state) return;
    SpinSound& spin = *state;
    const bool frozen = Frozen(game);
    if (spin.SpinSoundName && !frozen) {
        game.Stage->SetSoundVolume(*spin.SpinSoundName, 1);
        game.Stage->StopSound(*spin.SpinSoundName);
    }
    self.CurrentBeat = 0;
    if (frozen || !spin.SpinSoundName || !game.Stage->IsSoundPlaying(*spin.SpinSoundName)) {
        spin.SpinSoundName = self.GetReelSpinSound();
        Request(game, *spin.SpinSoundName, game.LYT.IsSet(Key("BEAT_MAPPED")), "PlayReelSpinSound", "CheckCurrentBeatReelSpin");
    }
    if (game.LYT.Int(Key("OVERLAY_COUNTER"), 0) > 0 && game.Random() < game.LYT.Number(Key("OVERLAY_CHANCE_OF_PLAYING"), 0)) {
        self.SpinOverlaySoundName = self.GetSpinOverlaySound();
        Request(game, *self.SpinOverlaySoundName, game.LYT.IsSet(Key("OVERLAY_BEAT_MAPPED")), "PlayOverlaySound",
                "CheckCurrentBeatOverlay");
    }
}

// The watcher's key: its place in the special-function list now, or 0 when it is not there.
int FrozenKey(const ReelSpinSound& self) {
    return self._frozenKey ? self.game.specialFunction->GetspecialFunctionTable().IndexOf(self._frozenKey) : 0;
}

// The frozen loop starts once and is resumed at full volume by every later spin, with its watcher in place.
std::string StartFrozenLoop(ReelSpinSound& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Voice& voice = self._frozelkeyChannel;
    const bool started = !voice;
    const bool fresh = started || (stage.GetPauseSound && stage.GetPauseSound(voice));
    if (started) voice = stage.PlaySound(FrozenLoop, "loop");
    self.FrozenSound();
    if (!started) {
        game.specialFunction->UpdateCondition(self._frozenKey, false);
        stage.PauseSound(voice, false);
        stage.SetSoundVolume(FrozenLoop, 1);
    }
    Require(SpinSoundOf(game), "the main spin state").SpinSoundIndex = fresh ? std::optional(1) : std::nullopt;
    return fresh ? std::string(FrozenLoop) : "ReelSpin";
}

std::string GetReelSpinSound(ReelSpinSound& self) {
    Game& game = self.game;
    const std::string kind = SceneText(game, "TYPE");
    if (kind == "FROZEN") return StartFrozenLoop(self);
    const int count = SceneInt(game, "COUNTER");
    std::optional<int>& index = Require(SpinSoundOf(game), "the main spin state").SpinSoundIndex;
    index = NextNumber(game, kind, index.value_or(count), count);
    return Cat("ReelSpin", *index);
}

std::string GetSpinOverlaySound(ReelSpinSound& self) {
    Game& game = self.game;
    const std::string kind(game.LYT.Text(Key("OVERLAY_TYPE"), ""));
    self.SpinOverlaySoundIndex = NextNumber(game, kind, self.SpinOverlaySoundIndex, SceneInt(game, "OVERLAY_COUNTER"));
    return Cat("SpinOverlay", self.SpinOverlaySoundIndex);
}

std::string GetBeatMapSound(ReelSpinSound&) {
    return "Underscore";
}

// Waits for the underscore's beat to change from the one noted when the wait began.
void CheckCurrentBeat(Game& game, const EventArgs& event, std::string_view play) {
    ReelSpinSound& self = Sounds(game);
    const int bpm = game.Sound->GetCurrentUnderscoreBPM();
    if (bpm > 0) {
        const double perBeat = 60000.0 / bpm;
        const std::string beatSound = self.GetBeatMapSound();
        if (self.CurrentBeat == 0) self.CurrentBeat = game.Sound->GetCurrentBeat(beatSound, perBeat);
        if (game.Sound->GetCurrentBeat(beatSound, perBeat) == self.CurrentBeat) return;
    }
    // Without a tempo there is no beat to wait for.
    game.Event->Trigger(play, event.p1.Text());
    game.Event->CancelDelayedEvent(event.name);
}

void CheckCurrentBeatReelSpin(Game& game, const EventArgs& event) {
    CheckCurrentBeat(game, event, "PlayReelSpinSound");
}

void CheckCurrentBeatOverlay(Game& game, const EventArgs& event) {
    CheckCurrentBeat(game, event, "PlayOverlaySound");
}

void Play(Game& game, std::string_view sound, std::string_view ducking) {
    game.Stage->PlaySoundOnce(sound);
    if (game.MainUtility->UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number(Key(ducking), 1), "Main");
}

void PlayReelSpinSound(Game& game, const EventArgs& event) {
    Play(game, event.p1.Text(), "UNDERSCORE_DUCKING_REEL_SPIN");
}

void PlayOverlaySound(Game& game, const EventArgs& event) {
    Play(game, event.p1.Text(), "UNDERSCORE_DUCKING_SPIN_OVERLAY");
}

// A slammed spin's sound fades out instead of stopping.
struct SpinSoundFade : Kind<SpinSoundFade, SpecialFunction> {
    using Kind::Kind;
    Ref<GameStage> stage;
    double start = 0;
    double length = 0;
    std::string sound;
    Maybe<std::string> overlay;
};

void StopSpinSounds(GameStage& stage, std::string_view sound, const std::optional<std::string>& overlay) {
    stage.StopSound(sound);
    if (overlay) stage.StopSound(*overlay);
}

void FadeSpinSound(SpinSoundFade& self, int key) {
    Game& game = self.game;
    const double fade = Progress(game.Now() - self.start, self.length);
    if (fade < 1) return self.stage->SetSoundVolume(self.sound, 1 - fade);
    StopSpinSounds(*self.stage, self.sound, self.overlay);
    game.specialFunction->RemoveSpecialFunctionByKey(key);
}

std::string_view EnteredState(const EventArgs& event) {
    return event.p1.IsAbsent() ? std::string_view() : event.p1.AsObject().As<State>().Name;
}

bool MainSpinSlammed(ReelSpinSound& self) {
    const SpinSound* const state = SpinSoundOf(self.game);
    return state && state->Slammed;
}

void OnSpinEnd(Game& game, const EventArgs& event) {
    ReelSpinSound& self = Sounds(game);
    if (!SpinSoundOf(game)) return;
    EndSpinSound(game, event, game.LYT.IsSet(Key("OVERLAY_STOP_ON_SLAM")) ? self.SpinOverlaySoundName : std::nullopt);
    if (game.Utility().UnderscoreVoice && !self.GoingToWinCycle && !(game.RollupPlayer && game.RollupPlayer->IsRollingUp()))
        game.UnderscoreMusic->SetUnderscoreVolume(1);
    self.GoingToWinCycle = false;
}

// The frozen watcher.

double IdleTime(Game& game, const FrozenWatcher& self) {
    return LayoutScenes(game).GetSceneFloat(Scene, self.stage == "Main" ? "FROZEN_IDLE_TIME_MAIN" : "FROZEN_IDLE_TIME_BONUS");
}

bool FrozenCondition(FrozenWatcher& self, int) {
    return self.armed && self.game.Now() - self.checkTime > IdleTime(self.game, self);
}

// Fades the loop out on the stage it was installed in, then pauses it and empties its own slot, so later keys stay.
void FrozenFade(FrozenWatcher& self, int key) {
    Game& game = self.game;
    GameStage& stage = self.stage == "Main" ? *game.MainStage : *game.BonusStage;
    const double length = SceneInt(game, self.stage == "Main" ? "FROZEN_FADE_TIME_MAIN" : "FROZEN_FADE_TIME_BONUS");
    const double fade = Progress(game.Now() - (self.checkTime + IdleTime(game, self)), length);
    if (fade < 1) return stage.SetSoundVolume(FrozenLoop, 1 - fade);
    stage.PauseSound(Sounds(game)._frozelkeyChannel, true);
    game.specialFunction->GetspecialFunctionTable()[key] = nullptr;
}

void ArmFrozen(FrozenWatcher& self, int, bool armed) {
    self.armed = armed;
    if (armed) self.checkTime = self.game.Now();
}

void FrozenSound(ReelSpinSound& self) {
    Game& game = self.game;
    if (FrozenKey(self)) return;
    const Ref<FrozenWatcher> watcher = game.Make<FrozenWatcher>();
    watcher->stage = game.StageName();
    watcher->condition = FrozenCondition;
    watcher->func = FrozenFade;
    watcher->UpdateCondition = ArmFrozen;
    self._frozenKey = watcher;
    game.specialFunction->AddSpecialFunction(watcher);
}

void Load(Game& game) {
    // By the calendar's second, so that the random spin sounds and overlays differ from one session to the next.
    game.Seed(static_cast<std::uint64_t>(std::floor(game.WallTime())));
    game.ReelSpinSound = game.Make<ReelSpinSound>();
    ReelSpinSound& sounds = *game.ReelSpinSound;
    sounds.SpinOverlaySoundIndex = SceneInt(game, "OVERLAY_COUNTER");
    sounds.OnSpinStart = OnSpinStart;
    sounds.OnSpinEnd = OnSpinEnd;
    sounds.SpinWasSlammed = MainSpinSlammed;
    sounds.CheckCurrentBeatReelSpin = CheckCurrentBeatReelSpin;
    sounds.CheckCurrentBeatOverlay = CheckCurrentBeatOverlay;
    sounds.PlayReelSpinSound = PlayReelSpinSound;
    sounds.PlayOverlaySound = PlayOverlaySound;
    sounds.GetReelSpinSound = GetReelSpinSound;
    sounds.GetSpinOverlaySound = GetSpinOverlaySound;
    sounds.GetBeatMapSound = GetBeatMapSound;
    sounds.FrozenSound = FrozenSound;

    EventBus& events = *game.Event;
    events.Register("Mainspin:Start", sounds.OnSpinStart);
    events.Register("Mainspin:End", sounds.OnSpinEnd);
    events.Register("Bonusspin:End", sounds.OnSpinEnd);
    events.Register("CheckCurrentBeatReelSpin", sounds.CheckCurrentBeatReelSpin);
    events.Register("CheckCurrentBeatOverlay", sounds.CheckCurrentBeatOverlay);
    events.Register("PlayReelSpinSound", sounds.PlayReelSpinSound);
    events.Register("PlayOverlaySound", sounds.PlayOverlaySound);
}

const Module module{"ReelSpinSound", Load};

}  // namespace

int NextNumber(Game& game, std::string_view kind, int last, int count) {
    if (kind == "SEQUENTIAL") return last + 1 > count ? 1 : last + 1;
    if (kind != "RANDOM") return last;
    if (count <= 1) return 1;
    // Drawn again until it differs. A source that keeps giving the last number (a host without a clock draws 0 for ever)
    // must not hold the spin: after that many draws the next number in turn is taken.
    constexpr int MostDraws = 64;
    for (int draws = 0; draws < MostDraws; ++draws)
        if (const int drawn = game.Random(1, count); drawn != last) return drawn;
    return last % count + 1;
}

SpinSoundEnding SpinSoundEndingOf(Game& game, bool slammed) {
    const bool stops =
        (SceneText(game, "TRAIL") == "FALSE" || slammed) && !Frozen(game) && !(game.LYT.Number(Key("FADE_OUT_END"), 0) > 1 && !slammed);
    if (!stops) return SpinSoundEnding::PlaysOn;
    return slammed && SceneText(game, "FADE_ON_SLAM") == "TRUE" ? SpinSoundEnding::Fades : SpinSoundEnding::Stops;
}

void EndSpinSound(Game& game, const EventArgs& event, const std::optional<std::string>& overlay) {
    ReelSpinSound& self = Sounds(game);
    const SpinSound* const spin = SpinSoundOf(game);
    if (!spin) return;
    if (spin->SpinSoundName) {
        const std::string& sound = *spin->SpinSoundName;
        switch (SpinSoundEndingOf(game, self.SpinWasSlammed())) {
            case SpinSoundEnding::Stops:
                StopSpinSounds(*game.Stage, sound, overlay);
                break;
            // A fade of no length stops the sounds on its first frame.
            case SpinSoundEnding::Fades:
                FadeOutSound(game, sound, LayoutScenes(game).GetSceneFloat(Scene, "FADE_ON_SLAM_TIME"), overlay);
                break;
            case SpinSoundEnding::PlaysOn:
                break;
        }
    }
    if (Frozen(game) && EnteredState(event) == "idle") game.specialFunction->UpdateCondition(self._frozenKey, true);
}

void FadeOutSound(Game& game, std::string sound, double length, std::optional<std::string> overlay) {
    const Ref<SpinSoundFade> fading = game.Make<SpinSoundFade>();
    fading->stage = game.Stage;
    fading->start = game.Now();
    fading->length = length;
    fading->sound = std::move(sound);
    fading->overlay = std::move(overlay);
    fading->func = FadeSpinSound;
    game.specialFunction->AddSpecialFunction(fading);
}

SpinSound* SpinSoundOf(Game& game) {
    const Ref<State> spin = game.MainStates.Find("spin");
    return spin ? &spin->Ext<SpinSound>() : nullptr;
}

}  // namespace rw
