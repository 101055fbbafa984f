#pragma once

#include <map>
#include <string>

#include "common/Game.h"

// Game QIM180: off the phone, a wave band loops in the background behind the reels, and behind each winning symbol in the
// win cycle.
namespace rw::QIM180 {

// Where the band stands in one stage, and the size of its source movie.
struct WaveBand {
    double x = 0, y = 0, width = 0, height = 0;
    int srcWidth = 0, srcHeight = 0;

    double ScaleX() const { return width / srcWidth; }
    double ScaleY() const { return height / srcHeight; }
};

// `backgroundwaveAnimation`, by stage name: made as the main stage's platform modules load, and never on a phone.
struct WaveBands {
    std::map<std::string, WaveBand, std::less<>> backgroundwaveAnimation;
};
// The current stage's band; none on a phone.
const WaveBand* CurrentBand(Game& game);

constexpr std::string_view BandMovie = "BackGroundMovie";

}  // namespace rw::QIM180
