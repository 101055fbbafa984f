// The right message line keeps the total win to the end of the win cycle: a zero win leaves it as it was, and "Game Over"
// never takes its place.
#include "common/SystemText.h"

#include "common/Game.h"

namespace rw {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    if (win <= 0) return;
    Say(game, SystemText::Right, Cat(game.StageName() == "Main" ? "GAME PAYS " : "BONUS WIN PAYS ", game.MONETARY_FORMAT(win, false)));
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin = ShowTotalWin;
    update.GameOverWinCycle = [](SystemTextUpdate&) {};
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
