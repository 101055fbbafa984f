// The side screens' sounds start on the main stage's first idle frame.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Idle.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

Ref<State> StartSideScreens(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    bool& first = game.Ext<SideScreens>().FIRST_UPDATE;
    if (first && !game.InBonus()) {
        first = false;
        for (const char* screen : {"ScreenLeft", "ScreenRight"}) game.Stage->PlaySoundOnce(screen);
    }
    return next;
}

void Load(Game& game) {
    game.MainStates.idle->exec.Wrap(StartSideScreens);
}

const Module module{"MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
