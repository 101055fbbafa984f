// The host's line widgets are out of reach while the pay table is open.
#include <string_view>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

// One switch for the whole list, so opening and closing reach the same widgets.
void EnableLineWidgets(Game& game, bool enabled) {
    for (const std::string_view widget : MobileLineWidgets) game.Slot->EnableWidget(widget, enabled);
}

// The earlier start runs first, so the widgets are off whatever it did to them.
void OnStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    EnableLineWidgets(self.game, false);
}

// Switches the widgets on without regard to how they stood before the pay table opened.
void OnEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    EnableLineWidgets(self.game, true);
}

// A game without a pay table gets no hooks.
void Load(Game& game) {
    const Ref<State> paytable = game.MainStates.Find("paytable");
    if (!paytable) return;
    paytable->OnStateStart.Wrap(OnStart);
    paytable->OnStateEnd.Wrap(OnEnd);
}

const Module module{"Platform/Mobile/MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
