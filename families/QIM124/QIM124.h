#pragma once

#include <type_traits>

#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

// Family QIM124: super stacks cut from reel-wide art, and the super-select pick in either stage.
namespace rw {

// `game.Ext<QIM124Globals>()`.
struct QIM124Globals {
    // The mobile platform's message drawer as it stood before the family's: phones still use it, and a game may put it back.
    std::remove_const_t<BodyOf<&MobileUI::DrawSystemMessages>> drawSystemMessages;
};

// The bonus win meter less the main stage's pick win: what the bonus itself won, which the math screen shows and which decides
// whether it shows.
Money NetBonusWin(Game& game);

}  // namespace rw
