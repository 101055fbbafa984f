// A replay plays with the choice that its spin started with.
#include "common/Game.h"
#include "common/MainStates/Wait.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM085.wait";

// Before any spin there is no such choice (0), and the one in force stays: restoring it would send the host none.
Ref<State> RestoreTheReplaysChoice(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    const int started = ButtonsOf(game).prevcharmedChoice;
    int& choice = MainChoice(game);
    if (game.REPLAY_START_CREDITS && started != 0 && choice != started) {
        SendChoice(game, started);
        choice = started;
    }
    return previous(self);
}

void Load(Game& game) {
    const Ref<Wait> wait = extendWithId(game.MainStates.wait, Id);
    wait->exec.Wrap(RestoreTheReplaysChoice);
    game.MainStates.wait = wait;
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
