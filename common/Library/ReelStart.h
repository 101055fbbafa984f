#pragma once

#include "common/Library/Spinner.h"

namespace rw {

// The advances that the standard records give every reel before its stop delay: the spin's length at the start speed.
// A start that keeps its records recomputes reel 1's count from it, so that spins do not grow.
int StandardAdvanceCount(Game& game);

// Sets one reel's record off towards the spinner's target stop for it, as the standard start sets every reel: its advance
// count from reel 1's plus its stop delay, its strip and replacement, "BuckUp" (raising "ReelSpinnerBuckUp"), not slammed
// nor held, at the start speed, moving `startDelay` seconds after `now`. The other records, their anticipation flags and
// the big-slam flags stay as they are: what a start of some reels alone needs.
void StartReelRecord(StandardStart& start, SpinRecord& record, double now, double startDelay);
// The same at `speed`, with the advance strip that `buildStrip` gives the record: a start that spins on strips of its own.
void StartReelRecord(StandardStart& start, SpinRecord& record, double now, double startDelay, double speed,
                     void (*buildStrip)(StandardStart& start, SpinRecord& record));

}  // namespace rw
