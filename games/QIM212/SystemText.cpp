// The right message line keeps the total win to the end of the win cycle: a zero win leaves it as it was, and "Game Over"
// never takes its place.
#include "common/SystemText.h"

#include "common/Game.h"

namespace rw {
namespace {

void ShowTotalWin(Previous<&SystemTextUpdate::ShowTotalWin> previous, SystemTextUpdate& self, const Money& win, bool wholeActWin) {
    if (win > 0) previous(self, win, wholeActWin);
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin.Wrap(ShowTotalWin);
    update.GameOverWinCycle = [](SystemTextUpdate&) {};
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
