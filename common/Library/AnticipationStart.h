#pragma once

#include "common/Library/Spinner.h"

namespace rw {

// The standard anticipation set-up in its two steps: the record initialised, with each cell's symbol taken from the current
// act's reel picture as the reel's replacement data shows it; then the bonus symbol's smart movies rewound for the picture
// taken, so that each landing plays them from the start. A layer that changes the picture before the rewinds runs the two
// steps around its change.
void TakeAnticipationPicture(StandardStart& start);
void RewindSmartMovies(Game& game, const AnticipationHandler& record);

}  // namespace rw
