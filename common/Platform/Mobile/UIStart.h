#pragma once

namespace rw {

struct PlatformUI;

// The phone interface's start-up that both generations share: the credits, the reel area, the host's platform and
// publisher, the meter bars, the swipe speed, the currency, the layer's look, and the free-games meter hidden.
void StartMobileInterface(PlatformUI& ui);

}  // namespace rw
