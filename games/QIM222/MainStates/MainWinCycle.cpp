// The celebration sound starts again from its beginning each time the celebration movie does, so that the two stay in step
// whatever their lengths. The free games' copy of the win cycle takes it too.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

// The earlier step draws the movie and rewinds it once done: a movie further on before it than after has started again.
// On the beat the roll-up player starts the sound, so it is only cut here.
void RestartSoundWithMovie(Previous<&WinCycle::DoCelebration> common_Celebration, WinCycle& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const double before = slot.GetMovieTime(self.CelebrationMovie);
    common_Celebration(self);
    if (slot.GetMovieTime(self.CelebrationMovie) >= before) return;
    slot.StopSound("Celebration");
    if (!CelebrationOnTheBeat(game)) slot.PlaySound("Celebration");
}

void Load(Game& game) {
    game.MainStates.winCycle->DoCelebration.Wrap(RestartSoundWithMovie);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
