// The family's music player, which the roll-ups duck: "DuckUnderscore" sets the master volume and at once the volume of
// the sound that plays, and the fades that run later are scaled by it. The swap to the high loop counts the beat again
// once the low loop is stopped.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

// Seconds of each side of the low-to-high cross-fade.
constexpr double CROSS_FADE = 0.001;
constexpr int HIGH = 2;

// The event's one parameter is the volume.
void SetUnderscoreVolume(Game& game, const EventArgs& event) {
    UnderscorePlayer& player = UnderscorePlayerOf(game);
    player.masterVolume = event.p1.Number();
    game.Stage->SetSoundVolume(player.GetCurrentUnderscore(), player.masterVolume);
}

void LowToHighTrans(Game& game) {
    UnderscorePlayer& self = UnderscorePlayerOf(game);
    GameStage& sounds = *game.Stage;
    self.countBeat();
    const double elapsed = game.Now() - self.mainUnderscoreFadeTimer;
    if (elapsed < CROSS_FADE)
        sounds.SetSoundVolume(self.GetCurrentUnderscore(), (CROSS_FADE - elapsed) / CROSS_FADE * self.masterVolume);
    else
        sounds.StopSound(self.GetCurrentUnderscore());
    self.countBeat();
    double volume = (game.Now() - self.timeSinceUnderscoreStart) / CROSS_FADE;
    if (volume > 1) {
        volume = 1;
        self.currentState = "HighImpact";
        self.currentUnderscore = HIGH;
    }
    sounds.SetSoundVolume(self.underscores[HIGH - 1], volume * self.masterVolume);
}

void Load(Game& game) {
    UnderscorePlayerOf(game).states["LowToHighTrans"] = LowToHighTrans;
    game.Event->Register("DuckUnderscore", SetUnderscoreVolume);
}

const Module module{"MainUnderscorePlayer", Load};

}  // namespace
}  // namespace rw
