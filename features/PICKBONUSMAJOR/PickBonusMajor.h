#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Transition/Components.h"
#include "core/Functor.h"
#include "core/Maybe.h"

// The pick of a major: when an act leads into the free spins, the player touches one cell of the pick reels, and the cell
// reveals the major that the host named in the act's `targetSymbol`; the intro into the bonus is themed by it. Three
// transition states in a chain: "PickLoop", "PickOutro" and "TransitionIntro".
namespace rw {

struct Area;
struct TransitionState;

// What the host adds to the act that triggers the bonus: `act.Ext<PBMajorAct>()`.
struct PBMajorAct {
    // The major's symbol index.
    Maybe<int> targetSymbol;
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
    Maybe<Cell> pickPosition;
    // The major's symbol name, set at the pick.
    std::string pickSymbol;
    // "movie" selects the movie outro, any other value the moving static; a layer that changes it calls getOutroBranch and
    // then ChainPickIntoBonus, and plays that outro without the hooks the pack gave the one chosen at load.
    std::string outroType;

    // The moving outro's sprite: the symbol, with OUTRO_NAME after it where USE_OUTRO_NAME is set.
    HOOK(GetOutroName, std::string());
    // Makes the outro of outroType the chain's "PickOutro".
    HOOK(getOutroBranch, void());
    // The picked cell's point, the moving outro's end cell, and the outro sprite's scale, read when drawn.
    PointValues GetPickPosition, GetFinalPosition;
    ScaleValues GetSymbolScale;
};
PBMajor& PBMajorOf(Game& game);
// Chains "PickLoop" to "PickOutro" and that to "TransitionIntro", as they stand in the transition states now.
void ChainPickIntoBonus(Game& game);

// The pick over the cells of reels first to last (from 1): the first, reel by reel and top to bottom, that the released
// pointer lies strictly inside becomes `pickPosition`, and the current act's target symbol `pickSymbol`. False where the
// release hit none of them.
bool PickCellOfReels(Game& game, int first, int last);
// Those cells, for the players that touch what a pick offers.
void OfferPickCells(Game& game, int first, int last, std::vector<Area>& targets);
// Every cell of those reels shows the bonus symbol's one loop movie, "<bonus>PickLoop", rewound when done.
void AnimatePickCells(Game& game, int first, int last);
// A pick loop's start over those reels: "PickOneBanner" held, their resting symbols hidden where the stage has a movie
// "PickLoop", and the transition no longer counted as playing.
void StartPickOnReels(Game& game, int first, int last);
// The movie outro: the picked cell's movie "PickAnim<reel><segment>" where it is placed, with neither a delay nor a report of
// a transition to the host; the looping pick sound and the selection sound. Done with the movie.
Ref<TransitionState> MakeMovieOutro(Game& game);

// The intro keeps the major's movie and plays the one enduring sound "TransitionIntro" for every major, in place of the
// major's own: what a layer's Transitions module calls.
void OneIntroSound(Game& game);

// A wrapper of the main animate state's DeriveNextState: once the animation is finished or slammed, an act of the main stage
// that leads into the bonus goes to the pick, "PickLoop", with its win on the meters. A retrigger in the bonus goes on to its
// win cycle, which rolls its win up.
// `animate.DeriveNextState.Wrap(IntoThePick)`.
Ref<struct State> IntoThePick(Previous<&State::DeriveNextState> previous, State& self, std::string_view name);
// The same in either stage, for a family whose bonus animation also goes to the pick: a retrigger's win then goes onto the
// bonus meters as the animation hands on.
Ref<struct State> IntoThePickInEitherStage(Previous<&State::DeriveNextState> previous, State& self, std::string_view name);

}  // namespace rw
