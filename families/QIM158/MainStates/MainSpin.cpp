// The colour-bet game has no free spins: its main game goes from every win back to idle, where the bonus would be left
// unplayed, or by the layout's pre-show to a win cycle whose transition would lead nowhere. So an answer that leads into the
// bonus is refused as the reels start.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Every act still to be shown, since a later one would be no more playable than the first.
void RefuseTheBonus(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    if (game.StageName() == "Main") {
        const List<host::Act>& acts = game.CurrentResult().acts;
        for (int act = game.MainUtility->CurrentAct; act <= acts.size(); ++act)
            if (acts[act].nextStageKey == "Bonus")
                Fail("act {} of the Main stage has the nextStageKey \"Bonus\", but the colour-bet game has no bonus to play", act);
    }
    previous(self, from);
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(RefuseTheBonus);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
