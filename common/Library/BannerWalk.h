#pragma once

#include "common/Library/Banners.h"

namespace rw {

// The walk of the framework's Next: unless the banners are held, on to the next enabled banner of the stage's list, once
// round it at most; the win banner's count is left alone.
void StepToEnabledBanner(BannerManager& banners);

}  // namespace rw
