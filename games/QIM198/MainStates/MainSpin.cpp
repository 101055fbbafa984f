// The music drops to the layout's level while the main reels spin. A spin that ends without a win and without a further act
// lets it rise back over the layout's time; a winning one leaves it ducked for the win's own sound handling to set.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Numbers.h"
#include "games/QIM198/QIM198.h"

namespace rw {
namespace {

constexpr std::string_view FadeIn = "SpinUnderscoreFadeIn";

// Whether the main stage's music plays.
bool MusicPlays(Game& game) {
    return game.MainUtility->UnderscoreVoice && game.MainStage->IsSoundPlaying(game.UnderscoreMusic->Name);
}

void SetMusicVolume(Game& game, double volume) {
    game.MainStage->SetVoiceVolume(game.MainUtility->UnderscoreVoice, volume);
}

// The ducking applies to the main stage only, and only where the layout has its section.
bool Ducking(Game& game) {
    return game.StageName() == "Main" && game.LYT.Has("FEATURE.REELSPIN_DUCKING");
}

void DuckOnStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    if (previous) previous(self, before);
    Game& game = self.game;
    if (!Ducking(game)) return;
    // A rise still under way from the spin before would lift the music again, and one left waiting for music that did
    // not play would lift it to full as soon as it starts.
    game.Event->CancelDelayedEvent(FadeIn);
    if (MusicPlays(game)) SetMusicVolume(game, game.LYT.Number("FEATURE.REELSPIN_DUCKING.DUCK_VALUE"));
}

void RaiseAfterLosingSpin(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (next && next->Name == "idle") {
        const double duck = Ducking(game) ? game.LYT.Number("FEATURE.REELSPIN_DUCKING.DUCK_VALUE") : 1;
        if (duck < 1.0) {
            const double length = game.LYT.Number("FEATURE.REELSPIN_DUCKING.FADE_IN_TIME");
            game.Event->TriggerOnCondition(FadeIn, true, 0, true, game.Now(), length, duck);
        } else if (MusicPlays(game)) {
            SetMusicVolume(game, 1);
        }
    }
    if (previous) previous(self, next);
}

// A fade of no length is over at once, at full volume.
void FadeInUnderscoreMusic(Game& game, const EventArgs& event) {
    if (event.p1.IsAbsent() || event.p2.IsAbsent() || !MusicPlays(game)) return;
    const double start = event.p1.Number(), length = event.p2.Number(), from = event.p3.IsAbsent() ? 0 : event.p3.Number();
    SetMusicVolume(game, Progress(game.Now() - start, length) * (1 - from) + from);
    if (game.Now() > start + length) game.Event->CancelDelayedEvent(FadeIn);
}

void Load(Game& game) {
    State& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(DuckOnStart);
    spin.OnStateEnd.Wrap(RaiseAfterLosingSpin);
    SpinDucking& ducking = spin.Ext<SpinDucking>();
    ducking.FadeInUnderscoreMusic = FadeInUnderscoreMusic;
    game.Event->Register(FadeIn, ducking.FadeInUnderscoreMusic);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
