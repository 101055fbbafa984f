// A roll-up sound ducks the bonus sound "BO1" where it plays.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// After the common handler has run, the layout's number becomes the volume of "BO1", provided that
// sound is playing; without the number nothing changes.
void DuckBonusSound(Previous<&RollupPlayer::PlayRollUpSound> previous, Game& game, const EventArgs& event) {
    previous(game, event);
    GameStage& stage = *game.Stage;
    const std::optional<double> volume = game.LYT.FindNumber("SOUND.BO1_ROLLUP_DUCKING");
    if (volume && stage.IsSoundPlaying("BO1")) stage.SetSoundVolume("BO1", *volume);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    // Unregister comes before the wrap, while the member still holds the unwrapped callback; the
    // wrapped one then takes its place.
    game.Event->Unregister("PlayRollUpSound", player.PlayRollUpSound);
    player.PlayRollUpSound.Wrap(DuckBonusSound);
    game.Event->Register("PlayRollUpSound", player.PlayRollUpSound);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
