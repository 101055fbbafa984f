#include "families/QIM088/Celebration.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

namespace {

// Set as each win-cycle state starts: its first celebration frame starts the sound.
struct FirstCelebration {
    bool firstCall = false;
};

void MarkFirstCall(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.Ext<FirstCelebration>().firstCall = true;
}

// The stage's own movie, looped; its sound starts with the first frame and again whenever the movie starts over.
void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const host::Point at = self.CelebrationPosition;
    const std::string& movie = self.CelebrationMovie;
    bool restart = false;
    // A missing movie never plays, and must not restart the sound every frame.
    if (!stage.DrawMovie(movie, at.x, at.y, game.Layer("Celebration"), 1, 1) && stage.MovieExists(movie)) {
        stage.RewindMovie(movie);
        restart = true;
    }
    bool& firstCall = self.Ext<FirstCelebration>().firstCall;
    if (!restart && !firstCall) return;
    game.Slot->PlaySound("Celebration");
    firstCall = false;
}

}  // namespace

void CelebrateOnStage(WinCycle& winCycle) {
    winCycle.OnStateStart.Wrap(MarkFirstCall);
    winCycle.DoCelebration = DoCelebration;
}

}  // namespace rw
