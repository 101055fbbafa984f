#pragma once

#include "common/Library/Symbol.h"

namespace rw {

// `game.Symbol->Ext<SymbolBridge>()`: a drawer whose statics and movies keep the settings' and the layout's scales, whatever
// the host's bridge scale, as the older base's do. Without it they follow the bridge.
struct SymbolBridge : Extension<Symbol> {
    bool unscaled = true;
};

}  // namespace rw
