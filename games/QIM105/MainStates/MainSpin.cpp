// An overlay over the reel-spin sound: by the layout's chance a spin plays "ReelSpinOverlay<n>", its number chosen in turn or
// at random among the layout's count, and the spin's end stops or fades it by the reel-spin sound's rules. The bonus stage's
// spin is copied from the main one after this module runs, so the free spins play it as well, with a count of their own.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "games/QIM105/QIM105.h"

namespace rw::QIM105 {
namespace {

constexpr std::string_view Overlay = "GAME_FEATURE.SPIN_SOUND_OVERLAY";
constexpr std::string_view SpinSoundTag = "SOUND.SPIN_SOUND";

std::string OverlayName(State& self) {
    return Cat("ReelSpinOverlay", self.Ext<SpinSoundOverlay>().SpinSoundOverlayIndex);
}

// The layout's keys are read on every spin. "RANDOM" over fewer than two overlays plays number 1, having no other to draw.
void PlayOverlay(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    if (!(game.Random() < scenes.GetSceneFloat(Overlay, "CHANCE_OF_PLAYING"))) return;
    int& index = self.Ext<SpinSoundOverlay>().SpinSoundOverlayIndex;
    index = NextNumber(game, scenes.GetSceneString(Overlay, "TYPE"), index, scenes.GetSceneInt(Overlay, "COUNTER"));
    game.Stage->PlaySound(OverlayName(self));
}

void EndOverlay(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    const SpinSoundEnding ending = SpinSoundEndingOf(game, self.Ext<SpinSound>().Slammed);
    if (ending == SpinSoundEnding::Stops) game.Stage->StopSound(OverlayName(self));
    if (ending == SpinSoundEnding::Fades)
        FadeOutSound(game, OverlayName(self), LayoutScenes(game).GetSceneFloat(SpinSoundTag, "FADE_ON_SLAM_TIME"));
}

void Load(Game& game) {
    State& spin = *game.MainStates.spin;
    spin.Ext<SpinSoundOverlay>().SpinSoundOverlayIndex = LayoutScenes(game).GetSceneInt(Overlay, "COUNTER");
    spin.OnStateStart.Wrap(PlayOverlay);
    spin.OnStateEnd.Wrap(EndOverlay);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM105
