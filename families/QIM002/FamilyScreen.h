#pragma once

#include <string_view>

#include "common/Library/Settings.h"

// What the screen settings of the families QIM002, QIM004, QIM005, QIM006, QIM007, QIM028 and QIM063 share. Each family's settings
// module starts from the common template of its geometry and states its own differences with these.
namespace rw {

// Measures a stage's background on a layout item of the bezel: its size, over the template's source image, and its place.
void MeasureBackground(Settings& settings, std::string_view stage, std::string_view sceneTag);

// Movies scaled as the symbol images are: for the families that give their movies no size of their own.
void ScaleMoviesAsSymbols(Settings& settings);

// The meter panel of QIM002 and QIM007: meters and labels in a row below the reels, the free-spin counters at the top, no
// buttons and no total-spins meter, and the messages drawn closer in.
void PlaceTopCounterPanel(Settings& settings);

// The five-by-four panel of QIM006 and QIM063: the messages four pixels higher, the credit meter two to the right, the banner
// lower, and no buttons.
void PlaceFourRowPanel(Settings& settings);

// A banner text's place on the banner layer, a key that travels to the host unread.
void SetBannerFont(Settings& settings, Point point);

}  // namespace rw
