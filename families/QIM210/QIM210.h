#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "core/List.h"
#include "core/Maybe.h"

// The credit-value family: credit values on the wilds as on the scatters, wild movies drawn over every other cell of a
// frame, the wild-award banners and a per-reel anticipation spinner. Its scene-keyed settings are also the expanding-wild
// family's.
namespace rw::QIM210 {

// What the family adds to `Symbol`: the cell last passed to Draw or Animate, from 1. Values drawn during a zoom are placed
// by it.
struct LastCell {
    int reel = 1, segment = 1;
};

// A wild movie held back to the end of the frame, reel and segment from 1.
struct HeldWild {
    int reel = 1, segment = 1;
    std::string movie;
};

// What the family adds to the animate and win-cycle states: the wild movies of this frame still to draw. Wilds are held
// only while the state's pass over the cells runs; a movie drawn at any other time is drawn at once.
struct HeldWilds {
    List<HeldWild> wildsToRender;
    bool holding = false;
};

// What the family adds to the win cycle: the LAYERS.OversizedStatic value at its start, put back at its end.
struct SavedOversizedLayer {
    Maybe<double> layer;
};

// What the family adds to the game: the height of the reel window that values are clipped to, found on the first value drawn.
struct ValueWindow {
    Maybe<double> height;
};

// What the family adds to the anticipation record: per anticipated reel (3 to 5), its length in seconds and its advances.
struct ReelAnticipation {
    std::map<int, double> length;
    std::map<int, int> advance;
};

// The reel after the landed one turns to the anticipation speed and lands after `advances` more, still on its act's stop;
// every reel after it is held spinning. The landed reel must have one after it.
void SlowReelAfter(Game& game, const SpinRecord& landed, int advances);
// The end of an anticipation that the landed reel passes on to no other: the trace, the event, and every later reel lands as
// long after the landed one as it starts after it.
void CancelAnticipation(Game& game, const SpinRecord& landed);

// The movies of the wild begin so.
bool IsWildMovie(std::string_view movie);

// The scene-keyed settings record: the 16:10 template's shape and calculation with its points, layers and alignments read
// from the layout's scene tags, layers from `layers` (upper-case keys, with its .BONUS and .TRANSITION items).
Settings& MakeSceneKeyedSettings(Game& game, std::string_view layers);

}  // namespace rw::QIM210
