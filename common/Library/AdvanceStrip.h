#pragma once

#include "common/Library/Spinner.h"

// Lists that run beside a reel's advance strip, one entry per advance (a value that each pulled symbol carries in with it),
// are built and read in the strip's own order, so that every entry enters with its symbol.
namespace rw {

// The reel strip that a start gave one reel for its spin in place of the one that the spinner's strip queries read (a reel
// spun on a strip of the act's own). What rebuilds or reads past the reel's advance strip during that spin, an anticipation
// that lengthens it or the rows left outside the window at a landing, reads this strip too, or the reel would land on
// symbols of another strip. A standard start clears it.
struct SpinStrip {
    Maybe<List<int>> symbols;
};

// The strip position, from 1, that entry `entry` of the reel's advance strip brings in, as the standard start builds the
// strip towards the act's stop.
int AdvanceStripPosition(StandardStart& start, const SpinRecord& record, int entry);

// The reel's advance strip, of `currentAdvanceCount` entries, built so that its last ones bring the act's stop into the window.
void BuildAdvanceStrip(StandardStart& start, SpinRecord& record);
// The same strip read from the stage's own strips, past the spinner's strip queries that other layers change: for starts
// whose reels read the stage. It drops a strip of the act's own that the record kept.
void BuildStageAdvanceStrip(StandardStart& start, SpinRecord& record);
// The same read from `strip` (symbols by position from 1), or with none from the stage's strips: a strip of the act's own.
void BuildStageAdvanceStrip(Game& game, SpinRecord& record, const List<int>* strip);

// The entry, from 1, of a strip of `length` entries that the reel's current advance pulls. Past the planned advances the
// pull goes round the strip, so that a reel spun on for an anticipation still lands on the strip's last entry.
int PulledEntry(const SpinRecord& record, int length);
// The same entry, for a pull that keeps the reel's counter on its strip: the counter is set to the entry, but only while the
// landing advance lies within the strip; a reel sent round it for an anticipation counts on, or it would never land.
int WrapPulledEntry(SpinRecord& record, int length);

// A list beside the reel's advance strip: for each of its entries, the value that `byPosition` gives the strip position it
// brings in (from 1), or `none` where it gives none.
template <class Value>
List<Value> AdvanceStripValues(StandardStart& start, const SpinRecord& record, const List<Value>& byPosition, const Value& none) {
    List<Value> strip;
    for (int entry = 1; entry <= record.currentAdvanceCount; ++entry) {
        const int position = AdvanceStripPosition(start, record, entry);
        strip.push_back(byPosition.Has(position) ? byPosition[position] : none);
    }
    return strip;
}

}  // namespace rw
