// "wheelLevelUp": the level-up pop-ups of a level that the wheel's roll-up crossed, over the dimmed wheel and its counted
// amount, returning to the roll-up. It never shows the big-win pop-up: the return win cycle after the wheel does.
#include "common/Game.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "families/QIM243/Wheel.h"

namespace rw::QIM243 {
namespace {

void DrawWheel(Game& game) {
    WheelProgressionOf(game).CommonRender(1);
    WheelRevealRollupOf(game).Render();
}

void NoBigWin(Previous<&State::OnStateStart> previous, State& self, State* last) {
    self.Ext<LevelUpPopup>().showBigWinPopup = false;
    previous(self, last);
}

void Load(Game& game) {
    if (!game.MainStates.Find("levelUp")) return;
    const Ref<LevelUp> state = ExtendLevelUpOver(game, "wheelLevelUp", DrawWheel);
    state->OnStateStart.Wrap(NoBigWin);
    game.MainStates.Add(state);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/WheelProgression/MainWheelLevelUp", Load};

}  // namespace
}  // namespace rw::QIM243
