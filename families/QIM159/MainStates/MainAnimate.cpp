// The message areas stay empty while a wheel is revealed; the animate state fills them again at its start.
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

void ShowWinAndLines(Previous<&State::OnStateStart> previous, State& state, State* last) {
    previous(state, last);
    Game& game = state.game;
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin(game.Utility().parseAwards->ComputeWin());
    update.ShowLines();
}

void Load(Game& game) {
    game.MainStates.animate->OnStateStart.Wrap(ShowWinAndLines);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
