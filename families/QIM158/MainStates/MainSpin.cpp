// The colour-bet game has no free spins: its main game goes from every win back to idle and never reaches the finish act
// that would enter them. An act that leads into the bonus is refused as the reels start, rather than left unplayed.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void RefuseTheBonus(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    if (game.StageName() == "Main" && game.CurrentAct().nextStageKey == "Bonus")
        Fail("act {} of the Main stage has the nextStageKey \"Bonus\", but the colour-bet game has no bonus to play",
             game.MainUtility->CurrentAct);
    previous(self, from);
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(RefuseTheBonus);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
