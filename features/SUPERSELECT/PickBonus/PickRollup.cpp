// "PickRollup": the pick's credits count up, with the win cycle's celebration; a spin press slams them. It never names
// another state: the platform's exit leaves it.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

Ref<State> Frame(State& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    if (PickOptionsOf(game).Switch("USES_LEFT_BANNER") == true)
        if (std::string& left = SuperSelectOf(*game.MainUtility).LeftBanner; left != "FGAwardedBanner") left = "none";
    RollupPlayer& rollup = *game.RollupPlayer;
    const bool running = rollup.IsRollingUp();
    rollup.Update();
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    if (running && PressedSpin(game)) rollup.Slam();
    return self.DeriveNextState("PickRollup");
}

void Load(Game& game) {
    const Ref<State> state = game.Make<State>("PickRollup");
    state->exec = Frame;
    game.MainStates.Add(state);
}

const Module module{"PickBonus/PickRollup", Load};

}  // namespace
}  // namespace rw
