// The social publisher's idle: a tournament's owed end-of-act message and its end on every frame; the host learns that the
// presentation is complete while the main game waits for the player.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"

namespace rw {
namespace {

Ref<State> TournamentFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    TournamentStep(self.game, 1);
    return previous(self, name);
}

void Complete(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    if (self.game.StageName() == "Main") ReportPresentationComplete(self.game, true);
}

void Incomplete(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (self.game.StageName() == "Main") ReportPresentationComplete(self.game, false);
}

void Load(Game& game) {
    const Ref<State> idle = game.MainStates.Find("idle");
    if (!idle) return;
    idle->DeriveNextState.Wrap(TournamentFirst);
    idle->OnStateStart.Wrap(Complete);
    idle->OnStateEnd.Wrap(Incomplete);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
