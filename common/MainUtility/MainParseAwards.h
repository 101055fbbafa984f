#pragma once

#include <string>

#include "core/Functor.h"

namespace rw {

// `parseAwards` of a stage: sorts the act's awards, plays the win sound and names the state that presents them.
struct ParseAwards : Functor<ParseAwards, std::string()> {
    using Functor::Functor;

    // The win sound that plays for the act, "" for none; a stack sound ducks the underscore further.
    std::string winSound;
    bool stackSound = false;
};

}  // namespace rw
