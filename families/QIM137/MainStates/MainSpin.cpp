// The held wins of both stages live until the next spin.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "families/QIM137/QIM137.h"

namespace rw {
namespace {

void ZeroHeldWins(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    for (StageUtility* const utility : {game.MainUtility.get(), game.BonusUtility.get()}) {
        if (!utility) continue;
        StoryWins& held = StoryWinsOf(*utility);
        held.NextAwardWin = held.BonusAwardWin = 0;
    }
    previous(self, from);
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(ZeroHeldWins);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
