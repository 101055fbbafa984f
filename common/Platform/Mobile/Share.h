#pragma once

#include <string>
#include <vector>

#include "common/Library/State.h"

namespace rw {

// "share": a queue of social shares offered one after the other. A game fills the queue, then enters the state by name.
struct Share : Kind<Share, State> {
    using Kind::Kind;

    struct Entry {
        std::string event, params;
    };
    std::vector<Entry> shareQueue;
    struct Events {
        std::string PlayerLevel = "achieve_player", GameLevel = "achieve_game";
    } ShareEvents;
    // The entry offered now, from 1.
    int current = 1;
};

}  // namespace rw
