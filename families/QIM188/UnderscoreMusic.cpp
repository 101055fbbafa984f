// During respins one of two looping overlays plays over the underscore, chosen by the respins left and started at the
// underscore's position; while one is held, every volume change of the music goes to it, overlay 2 first.
#include "common/UnderscoreMusic.h"

#include "common/Library/Stage.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM188 {
namespace {

// The mute must come before the new voice is stored: SetUnderscoreVolume sends volume to a held
// overlay, so stored first, the new overlay would be the one silenced. With none held, the 0
// reaches the underscore itself.
void StartOverlay(Game& game, std::string_view name, host::Voice& voice) {
    game.UnderscoreMusic->SetUnderscoreVolume(0, std::nullopt);
    voice = game.Stage->PlaySound(name, "loop");
    // The underscore is muted, not stopped, so its position can still be read here to line the
    // overlay up with it.
    game.Stage->SetSoundPosition(name, game.Stage->GetSoundPosition("Underscore"));
}

void CheckOverlaySwap(Game& game, const EventArgs&) {
    PickStage& music = PickStageOf(game);
    const PickSettings& settings = PickSettingsOf(game);
    const int remaining = Respins(game).remainingSpins;
    // Overlay 2 is tried first, so it wins when both thresholds are met. With thresholds of, say,
    // 5 and 2 and neither playing, 6 left starts overlay 2, 3 left overlay 1, and 1 left neither.
    if (!game.Stage->IsSoundPlaying("RSOverlay2") && remaining >= settings.RSOverlay2Threshold)
        StartOverlay(game, "RSOverlay2", music.Overlay2Voice);
    else if (!game.Stage->IsSoundPlaying("RSOverlay1") && remaining >= settings.RSOverlay1Threshold)
        StartOverlay(game, "RSOverlay1", music.Overlay1Voice);
}

void ResetUnderscore(Game& game, const EventArgs&) {
    PickStage& music = PickStageOf(game);
    if (music.Overlay1Voice) game.Stage->StopSound("RSOverlay1");
    if (music.Overlay2Voice) game.Stage->StopSound("RSOverlay2");
    // Cleared before the volume call below, which would otherwise go to a stopped voice and leave
    // the underscore at 0.
    music.Overlay1Voice = music.Overlay2Voice = {};
    game.UnderscoreMusic->SetUnderscoreVolume(1, std::nullopt);
}

void SetUnderscoreVolume(Previous<&UnderscoreMusic::SetUnderscoreVolume> previous, UnderscoreMusic& self, double volume,
                         std::optional<std::string_view> stage) {
    Game& game = self.game;
    const PickStage& music = PickStageOf(game);
    const host::Voice held = music.Overlay2Voice ? music.Overlay2Voice : music.Overlay1Voice;
    if (!held) return previous(self, volume, stage);
    // Cancels pending fades so that neither can fire later and override this volume.
    game.Event->CancelDelayedEvent("UnderScoreMusic:FadeOut");
    game.Event->CancelDelayedEvent("UnderScoreMusic:FadeIn");
    // Recorded here because the wrapped body is skipped, and under the current stage's name
    // whatever `stage` says.
    self.CurrentVolume[std::string(game.StageName())] = volume;
    game.Stage->SetVoiceVolume(held, volume);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    music.SetUnderscoreVolume.Wrap(SetUnderscoreVolume);
    OverlayMusic& overlays = music.Ext<OverlayMusic>();
    overlays.CheckOverlaySwap = CheckOverlaySwap;
    overlays.ResetUnderscore = ResetUnderscore;
    // The handlers are assigned above before they are registered under their event names.
    game.Event->Register("CheckOverlaySwap", overlays.CheckOverlaySwap);
    game.Event->Register("ResetUnderscore", overlays.ResetUnderscore);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM188
