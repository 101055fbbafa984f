#pragma once

#include "common/Library/Settings.h"

namespace rw {

// The five-by-three template as games with art of several source sizes have it: the symbols', movies' and both bezels'
// source sizes from the layout ("IMGSOURCE.STATIC", ".ANIMATION", ".MAINBEZEL", ".BONUSBEZEL"), the bonus bezel's own size
// and place ("BONUS_BEZEL"), touching rows on whole pixels, the free-spin counters and denomination button moved, and
// feature-style meters (`FeatureIndicators` -1).
void UseLayoutArtSources(Settings& settings, host::Scenes& scenes);

}  // namespace rw
