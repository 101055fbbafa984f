#pragma once

#include "common/MainStates/WinCycle.h"

namespace rw::QIM153 {

// The main win cycle's award colour as it stood before the game's white, which the bonus copy keeps.
struct EarlierAwardColor : Extension<WinCycle> {
    BodyOf<&WinCycle::GetAwardColor> body;
};

}  // namespace rw::QIM153
