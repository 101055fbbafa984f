// The family's music player, which the roll-ups duck: "DuckUnderscore" sets the master volume and at once the volume of
// the sound that plays, and the fades that run later are scaled by it.
#include "families/QIM192/UnderscorePlayer.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// The event's one parameter is the volume.
void SetUnderscoreVolume(Game& game, const EventArgs& event) {
    UnderscorePlayer& player = UnderscorePlayerOf(game);
    player.masterVolume = event.p1.Number();
    game.Stage->SetSoundVolume(player.GetCurrentUnderscore(), player.masterVolume);
}

void Load(Game& game) {
    game.Event->Register("DuckUnderscore", SetUnderscoreVolume);
}

const Module module{"UnderscorePlayer", Load};

}  // namespace
}  // namespace rw
