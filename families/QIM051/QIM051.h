#pragma once

#include "common/StageUtility.h"

namespace rw {

// A bonus stage start that opens on "LogoBanner", cycling, with "FGAwardedBanner" out of the rotation and
// "3InitiatesBanner" back in. QIM031 starts its free spins so too.
void StartOnLogo(Previous<&StageUtility::OnStageStart> previous, StageUtility& self);

}  // namespace rw
