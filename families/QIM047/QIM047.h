#pragma once

#include <optional>

#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

// Family QIM047: cascading games whose drops sound and roll up by number, with a random free-games award and a capped
// retrigger.
namespace rw {

// The family's keys of the screen settings.
struct CascadeSettings : Extension<Settings> {
    // The one scale of every symbol and explode movie.
    Point weirdAnimScale{1, 1};
    // An extra shift of the explode movies.
    Maybe<Point> explodeAnimationOffset;
};

// What the family adds to each stage's utility.
struct CascadeUtility : Extension<StageUtility> {
    // The type of the act's first award (a symbol from 0, -1 for none), which chooses the roll-up's sound set.
    int symbolForRollup = 0;
    // The main stage's: the free games were won without trigger symbols.
    bool RandomBonus = false;
};

CascadeUtility& Cascade(StageUtility& utility);

// The family's drop sounds, on "Mainspin:Start" and "SpinStateEnded": a game whose spin state sounds its drops itself
// unregisters them.
void PlayDropSymbolSound(Game& game, const EventArgs& event);
void HandleSpinStateEnd(Game& game, const EventArgs& event);

// Draws a symbol or explode movie on the cell at the family's one scale pair, times `zoom`, on the symbol-animation layer,
// shifted by `shift` beyond the cell's animation offset: true while it has not played to its end.
bool DrawCellMovie(Game& game, int reel, int segment, std::string_view movie, Point zoom = {1, 1}, Point shift = {});

}  // namespace rw
