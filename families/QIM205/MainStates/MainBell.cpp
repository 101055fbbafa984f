// A capture on a spin that also triggers the free games: the bell shows first, then "Capture".
#include "common/Game.h"
#include "common/MainStates/Bell.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM205.bell";

Ref<State> ThenCapture(State& self) {
    Game& game = self.game;
    const Ref<State> next = self.Parent(Id).exec.Get()(self);
    if (!CaptureFlagsOf(game).Capture || (next && next->Name == "bell")) return next;
    game.MainUtility->timer = game.Now();
    return self.DeriveNextState("Capture");
}

void Load(Game& game) {
    const Ref<Bell> bell = extendWithId("bell", game.MainStates.Slot<Bell>("bell"), Id);
    bell->exec = ThenCapture;
    game.MainStates.bell = bell;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
