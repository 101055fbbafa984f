// Spin music that builds over a run of spins without a win: each spin adds a looping layer on the next beat of the music
// already playing, up to four, and then a one-shot accent; a win stops them all, and they fade out with the underscore.
#include "common/ReelSpinSound.h"

#include "common/Library/Sound.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// Builds spin music from looping layers whose state lives in SpinLayers. A spin start either
// begins a layer at once or sets off CheckCurrentBeat, which waits for the playing music to reach
// its next beat and then triggers StartReelSpinSound. PlayReelSpinSound answers that with a free
// layer, or with an accent once all four loop. A win or the end of a fade stops the loops, and the
// next spin starts the build again.
constexpr int Layers = 4;
// About 461.5 ms. Four beats come to 1846 and thirty-six to 16615, so a loop spans 32 whole beats
// and repeats in time.
constexpr double MillisecondsPerBeat = 60000.0 / 130;
// Four and thirty-six beats in.
constexpr double LoopStart = 1846, LoopEnd = 16615;

std::string Layer(int number) {
    return Cat("ReelSpin", number);
}

void Reset(ReelSpinSound& self) {
    self.Ext<SpinLayers>().isPlaying.fill(false);
}

void StartLayer(Game& game, int number) {
    SpinLayers& layers = ReelSpinLayersOf(game);
    const Voice voice = game.MainStage->PlaySound(Layer(number), "loop");
    // A fade may have left this layer's volume low, so it is set back to full.
    game.MainStage->SetSoundVolume(Layer(number), 1);
    game.MainStage->SetSoundLoopPoints(voice, LoopStart, LoopEnd);
    layers.LoopVoice[number - 1] = voice;
    layers.isPlaying[number - 1] = true;
}

void OnSpinStart(Game& game, const EventArgs&) {
    SpinLayers& layers = ReelSpinLayersOf(game);
    GameStage& stage = *game.MainStage;
    stage.PlaySound("ReelSpinIntro", std::nullopt);
    // A spin that starts during a fade cuts it short. With every layer stopped, none is found to
    // measure below, and a fresh one starts at once.
    if (layers.fading) {
        for (int number = 1; number <= Layers; ++number) {
            stage.SetSoundVolume(Layer(number), 1);
            stage.StopSound(Layer(number));
            layers.isPlaying[number - 1] = false;
        }
        layers.fading = false;
    }
    layers.measured.reset();
    // Counting down leaves the lowest playing layer: with 2 and 4 playing, measured becomes 4,
    // then 2.
    for (int number = Layers; number >= 1; --number)
        if (layers.isPlaying[number - 1]) layers.measured = number;
    if (!layers.measured) return StartLayer(game, game.Random(1, 2));
    // Zero marks the beat as unread, so the first check only records it.
    layers.beat = 0;
    game.Event->TriggerDelayedEvent("CheckCurrentBeat", true, 0, true);
}

void CheckCurrentBeat(Game& game, const EventArgs&) {
    SpinLayers& layers = ReelSpinLayersOf(game);
    // With no layer to measure, the count rises by one a call: 0 records 1, then 2 differs and the
    // sound starts.
    const int beat = layers.measured ? game.Sound->GetCurrentBeat(Layer(*layers.measured), MillisecondsPerBeat) : layers.beat + 1;
    if (layers.beat == 0) {
        layers.beat = beat;
        return;
    }
    if (beat == layers.beat) return;
    // The check repeats until cancelled, so cancelling here gives one new sound for each wait.
    game.Event->CancelDelayedEvent("CheckCurrentBeat");
    game.Event->Trigger("StartReelSpinSound");
}

void PlayReelSpinSound(Game& game, const EventArgs&) {
    SpinLayers& layers = ReelSpinLayersOf(game);
    // The redraw loop below ends only because this test has found a free layer.
    if (std::find(layers.isPlaying.begin(), layers.isPlaying.end(), false) != layers.isPlaying.end()) {
        int number = game.Random(1, Layers);
        while (layers.isPlaying[number - 1]) number = game.Random(1, Layers);
        return StartLayer(game, number);
    }
    // Accents are numbers 5 to 8: a draw of 2 plays "ReelSpin6". They leave isPlaying alone, so
    // later spins can play more.
    const int accent = game.Random(1, Layers) + Layers;
    layers.LoopVoice[accent - 1] = game.MainStage->PlaySound(Layer(accent), std::nullopt);
}

// Only the intro stops here; the loops carry on into the next spin.
void OnSpinEnd(Game& game, const EventArgs&) {
    game.MainStage->StopSound("ReelSpinIntro");
}

void OnWinStart(Game& game, const EventArgs&) {
    SpinLayers& layers = ReelSpinLayersOf(game);
    for (int number = 1; number <= 2 * Layers; ++number) game.MainStage->StopSound(Layer(number));
    layers.LoopVoice.fill({});
    layers.Reset();
}

void FadeOutAll(Game& game, const EventArgs& event) {
    if (event.p1.IsAbsent() || event.p2.IsAbsent()) return;
    SpinLayers& layers = ReelSpinLayersOf(game);
    const double start = event.p1.Number(), duration = event.p2.Number(), now = game.Now();
    layers.fading = true;
    // With start 1000 and duration 2000, the volume is 0.75 at 1500 and 0 from 3000 on. A zero
    // duration gives silence at once.
    const double volume = 1 - std::min(duration > 0 ? (now - start) / duration : 1.0, 1.0);
    bool stopped = false;
    for (int number = 1; number <= Layers; ++number) {
        if (!layers.isPlaying[number - 1]) continue;
        game.MainStage->SetSoundVolume(Layer(number), volume);
        if (now > start + duration) {
            game.MainStage->StopSound(Layer(number));
            layers.isPlaying[number - 1] = false;
            stopped = true;
        }
    }
    if (stopped) layers.fading = false;
}

void Load(Game& game) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    EventBus& events = *game.Event;
    // Handlers are registered by value, so the old ones must be unregistered before the members
    // are assigned below. The overlay handlers and "Bonusspin:End" get no replacement.
    events.Unregister("Mainspin:Start", sounds.OnSpinStart);
    events.Unregister("Mainspin:End", sounds.OnSpinEnd);
    events.Unregister("Bonusspin:End", sounds.OnSpinEnd);
    events.Unregister("CheckCurrentBeatReelSpin", sounds.CheckCurrentBeatReelSpin);
    events.Unregister("CheckCurrentBeatOverlay", sounds.CheckCurrentBeatOverlay);
    events.Unregister("PlayReelSpinSound", sounds.PlayReelSpinSound);
    events.Unregister("PlayOverlaySound", sounds.PlayOverlaySound);
    SpinLayers& layers = ReelSpinLayersOf(game);
    layers.Reset = Reset;
    layers.Reset();
    layers.OnWinStart = OnWinStart;
    layers.CheckCurrentBeat = CheckCurrentBeat;
    layers.FadeOutAll = FadeOutAll;
    sounds.OnSpinStart = OnSpinStart;
    sounds.OnSpinEnd = OnSpinEnd;
    sounds.PlayReelSpinSound = PlayReelSpinSound;
    for (const std::string_view event : {"CheckCurrentBeat", "StartReelSpinSound"}) events.New(event);
    events.Register("Mainspin:Start", sounds.OnSpinStart);
    events.Register("Mainspin:End", sounds.OnSpinEnd);
    events.Register("Mainanimate:Start", layers.OnWinStart);
    events.Register("Mainbell:Start", layers.OnWinStart);
    events.Register("CheckCurrentBeat", layers.CheckCurrentBeat);
    events.Register("StartReelSpinSound", sounds.PlayReelSpinSound);
    events.Register("UnderScoreMusic:FadeOut", layers.FadeOutAll);
}

const Module module{"ReelSpinSound", Load};

}  // namespace

SpinLayers& ReelSpinLayersOf(Game& game) {
    return game.ReelSpinSound->Ext<SpinLayers>();
}

}  // namespace rw
