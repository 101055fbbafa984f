#pragma once

#include <string_view>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"

// The super-select stack-collection family: a winning super stack opens the super-select pick over it, and free games won
// there collect full-reel stacks of the same symbol into the stack-collection meter. The collection award is held out of
// the last free spin and rolled up in the main game after the return; the mathscreen can show the free-games win, the stack
// win and their total apart.
namespace rw {

// The family's globals: `game.Ext<StackCollectionScreens>()`.
struct StackCollectionScreens : Extension<Game> {
    // The two ends of the bonus that "Mathscreen" stands for: the bonus win meter alone, and the free-games win, the stack
    // win and their total.
    Ref<State> StandardMathScreen, FeatureMathScreen;
};

// What the family adds to `Symbol`: a cell's movie and sprite drawn above the resting symbols. Nothing of the family calls
// them; its games do.
struct OnTopSymbol : Extension<Symbol> {
    // Whether the cell still animates: true for a movie that does not exist.
    HOOK(AnimateOnTop, bool(int reel, int segment, std::string_view movie, bool oversize));
    HOOK(DrawOnTop, void(int reel, int segment, std::string_view sprite));
};

}  // namespace rw
