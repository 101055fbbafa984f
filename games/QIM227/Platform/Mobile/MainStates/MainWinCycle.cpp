// The phone's celebration: the game's own movie alone, its sound starting again with every loop of it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

// Nothing stands in for a missing movie, and the top glass shows none.
void RestartSoundWithEachLoop(WinCycle& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const std::string& movie = self.CelebrationMovie;
    if (slot.MovieExists(movie)) {
        const host::Point at = self.CelebrationPosition;
        slot.DrawMovie(movie, at.x, at.y, game.Layer("Celebration"), 1, 1, {}, nullptr);
        if (slot.MovieIsDone(movie)) {
            slot.RewindMovie(movie);
            slot.StopSound("Celebration");
            slot.PlaySound("Celebration");
        }
    }
    // On the beat the roll-up player starts it.
    if (!CelebrationOnTheBeat(game) && !slot.IsSoundPlaying("Celebration")) slot.PlaySound("Celebration");
}

void Load(Game& game) {
    game.MainStates.winCycle->DoCelebration = RestartSoundWithEachLoop;
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
