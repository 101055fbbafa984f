#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Transition/Components.h"
#include "core/Functor.h"

// The pick of a major: when an act leads into the free spins, the player touches one cell of the pick reels, and the cell
// reveals the major that the host named in the act's `targetSymbol`; the intro into the bonus is themed by it. Three
// transition states in a chain: "PickLoop", "PickOutro" and "TransitionIntro".
namespace rw {

// What the host adds to the act that triggers the bonus: `act.Ext<PBMajorAct>()`.
struct PBMajorAct {
    // The major's symbol index.
    std::optional<int> targetSymbol;
};
// The act's targetSymbol; an Error naming it where the act lacks it.
int TargetSymbol(const host::Act& act);

// `PBMajorOf(game)`: the pick's record.
struct PBMajor : Kind<PBMajor> {
    using Kind::Kind;

    struct Cell {
        // Both from 1.
        int r = 1, s = 1;
    };
    // The touched cell; none until the first pick.
    std::optional<Cell> pickPosition;
    // The major's symbol name, set at the pick.
    std::string pickSymbol;
    // "movie" selects the movie outro, any other value the moving static; a layer that changes it calls getOutroBranch.
    std::string outroType;

    // The moving outro's sprite: the symbol, with OUTRO_NAME after it where USE_OUTRO_NAME is set.
    HOOK(GetOutroName, std::string());
    // Makes the outro of outroType the chain's "PickOutro", and chains the three links.
    HOOK(getOutroBranch, void());
    // The picked cell's point, the moving outro's end cell, and the outro sprite's scale, read when drawn.
    PointValues GetPickPosition, GetFinalPosition;
    ScaleValues GetSymbolScale;
};
PBMajor& PBMajorOf(Game& game);

// A wrapper of the main animate state's DeriveNextState: once the animation is finished or slammed, an act of the main stage
// that leads into the bonus goes to the pick, "PickLoop", with its win on the meters. A retrigger in the bonus goes on to its
// win cycle, which rolls its win up.
// `animate.DeriveNextState.Wrap(IntoThePick)`.
Ref<struct State> IntoThePick(Previous<&State::DeriveNextState> previous, State& self, std::string_view name);

}  // namespace rw
