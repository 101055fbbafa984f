#pragma once

#include <string_view>

#include "core/List.h"
#include "core/Money.h"

namespace rw {
class Game;
}

namespace rw::host {

// The two stages as the host drives them: "Main", and "Bonus" in a game with free spins. Each has its own reels, states and
// results; the game runs the current one's.

// The host's answer to `Control::SwapStages`, made before that call returns: the stage ("Main" or "Bonus", as the current
// act's `nextStageKey` leads) becomes current, the exchange's `STAGE_INIT_FLAGS` become the stage's maths flags (where the
// host publishes them at all), and the new stage's `PrepStage` runs with the stage left, which puts the game in the state it
// goes on in. A stage the game has not is an Error. A host that returns from `SwapStages` without this, or with the stage
// changed and not prepared, gets an Error that names this call.
void SwapToStage(Game& game, std::string_view stage);
// The symbols that a stage's reels rest on, [reel][row] from the top, and those just above and below each reel's window,
// [reel][row] counted outward. Each stage's before the first frame: the bonus builds its picture from its own when the game
// first enters it.
void RestReels(Game& game, std::string_view stage, const Grid<int>& visible, const Grid<int>& above, const Grid<int>& below);
// "Main" or "Bonus": the stage whose state `Frame` runs.
std::string_view CurrentStageName(const Game& game);
// What a stage's meters show: the credits, and the win counted so far. Once a round rests in the main stage (its win cycle's
// roll-up over, or idle), the main stage's credits are the host's `MetaGame::GetCredits`; until the host tells the game the
// balance with `ON_CREDITS_SYNC`, the development platform's meters show nothing.
struct Meters {
    Money credits, win;
};
Meters StageMeters(Game& game, std::string_view stage);

}  // namespace rw::host
