// The bonus win's cycle puts broken super symbols back as it ends, except under the level-up pop-up, where without the
// zoom only their statics come back.
#include "common/MainStates/WinCycle.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    Game& game = state.game;
    if (!next || next->Name != "levelUp")
        Supers(game).RevertSuperSymbols();
    else if (!game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM"))
        game.HiddenSSTable.clear();
    previous(state, next);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
