#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Library/Symbol.h"

namespace rw {

// What the library's Draw learnt of a symbol during one pass over the resting symbols.
struct RestingLook {
    std::uint64_t pass = 0;
    std::string name;
    AssetProperties properties;
    bool oversized = false;
};

// `game.Symbol->Ext<RestingLooks>()`. While a RestingPass lasts, the library's Draw, as long as GetName and
// GetStaticProperties keep its own bodies, asks a symbol's name, static properties and size once for all the cells that
// show it; a pass never takes what another learnt.
struct RestingLooks {
    // Zero outside a pass.
    std::uint64_t pass = 0, passes = 0;
    // By symbol; grown to the symbols that the stage shows and then kept, so that later passes reuse their texts.
    std::vector<RestingLook> looks;
};

// One pass of the library's drawer over the resting symbols, in which nothing that a symbol's look depends on changes.
class RestingPass {
public:
    explicit RestingPass(Symbol& symbol) : looks_(symbol.Ext<RestingLooks>()), outer_(looks_.pass) { looks_.pass = ++looks_.passes; }
    RestingPass(const RestingPass&) = delete;
    RestingPass& operator=(const RestingPass&) = delete;
    ~RestingPass() { looks_.pass = outer_; }

private:
    RestingLooks& looks_;
    std::uint64_t outer_;
};

// The symbol's look in the pass under way, learnt at its first cell; null outside a pass, for a negative symbol, and while a
// layer names or places the symbols. A layer's own resting drawer asks it as the library's does.
RestingLook* PassLook(Symbol& symbol, int index);

}  // namespace rw
