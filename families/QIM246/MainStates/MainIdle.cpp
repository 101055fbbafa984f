// The respins end when the game comes to rest on the result's last act.
#include "common/Game.h"
#include "common/MainStates/Idle.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    const auto result = game.GameResults.find("Main");
    if (result != game.GameResults.end() && game.MainUtility->CurrentAct == result->second.acts.size()) game.Event->Trigger("RespinsDone");
}

void Load(Game& game) {
    game.MainStates.idle->OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw::QIM246
