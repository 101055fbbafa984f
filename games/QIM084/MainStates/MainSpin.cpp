// The spin start turns the previous act's pops to the screen's order before the tumble reads them, and fades the spin sound
// that plays as the tumble starts, leaving it playing once silent.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM084/QIM084.h"

namespace rw {
namespace {

// In the host's record, once, as the act after it starts.
void MirrorPops(Grid<bool>& pops, GameStage& stage) {
    for (int reel = 1; reel <= pops.size(); ++reel) {
        List<bool>& column = pops[reel];
        const int rows = stage.GetSegmentCount(reel);
        column.Grow(rows);
        for (int row = 1; row <= rows / 2; ++row) {
            const bool top = column[row];
            column[row] = column[rows - row + 1];
            column[rows - row + 1] = top;
        }
    }
}

void SpinBegin(Previous<&Spin::SpinBegin> previous, Spin& self) {
    Game& game = self.game;
    if (Grid<bool>* const pops = PreviousPops(game); pops && ReelOneTumblesUp(game)) MirrorPops(*pops, *game.Stage);
    previous(self);
}

void HandleSpinFadeSound(Spin& self) {
    FadeSpinSound(self, {.captureSound = true, .stopWhenSilent = false});
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.SpinBegin.Wrap(SpinBegin);
    spin.HandleSpinFadeSound = HandleSpinFadeSound;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
