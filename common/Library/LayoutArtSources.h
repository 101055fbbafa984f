#pragma once

#include "common/Library/Settings.h"

namespace rw {

// The five-by-three template as games with art of several source sizes have it: the symbols', movies' and both bezels'
// source sizes from the layout ("IMGSOURCE.STATIC", ".ANIMATION", ".MAINBEZEL", ".BONUSBEZEL"), the bonus bezel's own size
// and place ("BONUS_BEZEL"), touching rows on whole pixels, the free-spin counters and denomination button moved, and
// feature-style meters (`FeatureIndicators` -1), and no symbol offset.
void UseLayoutArtSources(Settings& settings, host::Scenes& scenes);

// The source sizes of the symbol art and of its movies: the "WIDTH" and "HEIGHT" of the two layout tags, cut to whole pixels
// when asked.
void ReadSymbolSources(Settings& settings, host::Scenes& scenes, std::string_view statics, std::string_view animations,
                       bool wholePixels = false);

// The source sizes from the layout's "SYMBOL": the images' "IMAGEWIDTH" and "IMAGEHEIGHT", and the movies' "ANIMWIDTH" and
// "ANIMHEIGHT", or the images' again for art whose movies are drawn at the symbol scales.
void ReadSymbolArtSizes(Settings& settings, host::Scenes& scenes, bool moviesAsImages, bool wholePixels);

// Minus half the layout's cell ("SYMBOL" "WIDTH" and "HEIGHT"): symbol movies drawn centred on their cell's corner.
Point HalfCellBack(host::Scenes& scenes);

// One source size for the symbols and their movies: the scene "SYMBOL"'s "SRCWIDTH" and "SRCHEIGHT", cut to whole pixels when
// asked.
void ReadSymbolSource(Settings& settings, host::Scenes& scenes, bool wholePixels = false);

// That source size, and a bezel for each stage ("MAIN_BEZEL", "BONUS_BEZEL"), each stage's background scale following its own.
void UseSymbolSourceAndStageBezels(Settings& settings, host::Scenes& scenes, bool wholePixels = false);

}  // namespace rw
