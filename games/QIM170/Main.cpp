// Super stacks in the main stage whatever the layout's switches, and win boxes always: the layout override does nothing else.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM170/QIM170.h"

namespace rw::QIM170 {
namespace {

void ShowWinBoxes(StageUtility& self) {
    self.game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
}

void Load(Game& game) {
    ShowStacksAndWinBoxes(*game.MainUtility);
}

const Module module{"Main", Load};

}  // namespace

void ShowStacksAndWinBoxes(StageUtility& utility) {
    utility.stackMovies.emplace();
    utility.LYTOverride = ShowWinBoxes;
}

}  // namespace rw::QIM170
