#pragma once

#include "common/Library/Spinner.h"

namespace rw {

// The standard anticipation set-up in its two steps: the record initialised, with each cell's symbol taken from the current
// act's reel picture as the reel's replacement data shows it; then the bonus symbol's smart movies rewound for the picture
// taken, so that each landing plays them from the start. A layer that changes the picture before the rewinds runs the two
// steps around its change.
void TakeAnticipationPicture(StandardStart& start);
// The second half of the first step alone, for a layer that keeps the parameters read when the spinner was first used: the
// picture, smart sounds and triggers of the record made afresh.
void TakePicture(Game& game, AnticipationHandler& record);
void RewindSmartMovies(Game& game, const AnticipationHandler& record);

}  // namespace rw
