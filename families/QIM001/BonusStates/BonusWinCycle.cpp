// The free games' win cycle cuts the background behind winning cells from the chosen option's background.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM001/QIM001.h"

namespace rw {
namespace {

void ChosenBackground(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.As<WinCycle>().BackgroundOverlayAsset = WithChoice(self.game, "GameBackground");
}

void Load(Game& game) {
    game.BonusStates.winCycle->OnStateStart.Wrap(ChosenBackground);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
