#pragma once

#include <optional>
#include <string>

#include "common/Library/State.h"

namespace rw {

// `animate` of the stage tables: the winning symbols' movies before the win cycle.
struct Animate : Kind<Animate, State> {
    using Kind::Kind;

    // The animate movie of a cell (both from 1), none when there is none.
    HOOK(GetMovieForPosition, std::optional<std::string>(int reel, int segment));
};

}  // namespace rw
