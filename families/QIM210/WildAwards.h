#pragma once

#include <functional>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM210/QIM210.h"

namespace rw::QIM210 {

// Runs the pass with the wilds held back, then draws and empties them: in the main stage the last held first, in the bonus
// stage the first.
void HoldWildsDuring(Game& game, HeldWilds& held, const std::function<void()>& pass, const std::function<void(const HeldWild&)>& draw);
// A win cycle's movie of a cell, for the win cycles whose award pass holds the wilds back: a wild's movie, its win-cycle
// movie unless a credit-value award shows, is held while the pass runs; every other movie is drawn at once.
void HoldWildMovie(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment, std::string_view name,
                   std::optional<int> layer);
// An award of a symbol with the "Wild" attribute that the act gives no ways: it has no ways table, or 0 for that symbol.
bool IsWildAwardWithoutWays(Game& game, const Act& act, const Award& award);
bool AnyWildAwardWithoutWays(Game& game, const Act& act);
// "STAwardedBanner", frozen.
void ShowWildAwardBanner(Game& game);

}  // namespace rw::QIM210
