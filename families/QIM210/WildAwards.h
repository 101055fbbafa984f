#pragma once

#include <functional>

#include "common/Game.h"
#include "families/QIM210/QIM210.h"

namespace rw::QIM210 {

// Draws and empties the held wilds: in the main stage the last held first, in the bonus stage the first.
void DrawHeldWilds(Game& game, HeldWilds& held, const std::function<void(const HeldWild&)>& draw);
// An award of a symbol with the "Wild" attribute that the act gives no ways: it has no ways table, or 0 for that symbol.
bool IsWildAwardWithoutWays(Game& game, const Act& act, const Award& award);
bool AnyWildAwardWithoutWays(Game& game, const Act& act);
// "STAwardedBanner", frozen.
void ShowWildAwardBanner(Game& game);

}  // namespace rw::QIM210
