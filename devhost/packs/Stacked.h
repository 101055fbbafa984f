#pragma once

#include "devhost/Pack.h"

namespace rw::dev {

// Lands the act of a one-act spin with the first `width` reels full of `symbol`, every visible cell of each, and the reel after
// them breaking the run; the act is evaluated again from its new stops. Where the stack would make or break a bonus trigger,
// the act stays as it was. An Error where a reel of the stack has no run of the symbol as tall as the window.
void LandStack(PackSpin& spin, int symbol, int width);

// How many reels a spin's stack fills: the gaffe's key where it has one (0 for none), else, by the option `chance` (the
// fallback where none is given), from `least` to every reel.
int StackWidth(PackSpin& spin, std::string_view gaffeKey, double chance, int least);

// The symbol that the gaffe's key names, else the pack's option, else the fallback; an Error for a name that is no symbol.
int StackSymbol(const PackSpin& spin, std::string_view key, std::string_view fallback);

}  // namespace rw::dev
