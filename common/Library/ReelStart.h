#pragma once

#include "common/Library/Spinner.h"

namespace rw {

// The advances that the standard records give every reel before its stop delay: the spin's length at the start speed.
// A start that keeps its records recomputes reel 1's count from it, so that spins do not grow.
int StandardAdvanceCount(Game& game);

// SeedEnteringRow at a start, only where the spin's pulls, of the entries after `advances`, never reach the window's far
// row: at the least count a spin from 1 advance would else land that row on the symbol that the spin before left beside
// the window. A longer spin keeps that symbol, which slides in first, as the reel's strip runs on from the last stop.
void SeedEnteringRowOfShortSpin(Game& game, SpinRecord& record);

// Sets one reel's record off towards the spinner's target stop for it, as the standard start sets every reel: its advance
// count from reel 1's plus its stop delay, its strip and replacement, "BuckUp" (raising "ReelSpinnerBuckUp"), 1 advance
// made, not slammed nor held, at the start speed, moving `startDelay` seconds after `now`. The other records, their
// anticipation flags and the big-slam flags stay as they are: what a start of some reels alone needs. Only where the
// spin's pulls fall short of the window's far row is the row beside the window seeded (SeedEnteringRowOfShortSpin).
void StartReelRecord(StandardStart& start, SpinRecord& record, double now, double startDelay);
// The same at `speed`, with the advance strip that `buildStrip` gives the record and `advances` made: a start that spins
// on strips of its own, or counts from 0 and so pulls the strip's first entry itself.
void StartReelRecord(StandardStart& start, SpinRecord& record, double now, double startDelay, double speed,
                     void (*buildStrip)(StandardStart& start, SpinRecord& record), int advances = 1);

}  // namespace rw
