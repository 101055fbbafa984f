#pragma once

#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "core/List.h"

// A tumbling reel does not spin: the cells that an act empties are filled by symbols that fall into them from above the
// window. Its record and fall step serve the tumbling pack and the older generation's base, which has tumbling built in.
namespace rw {

// One symbol of a tumbling reel on its way into its cell.
struct FallingSymbol {
    int symbolNumber = 0;
    // Seconds after the tumble's start before it moves; may be negative.
    double delay = 0;
    // Pixels from the cell, against the reel's direction; and its speed towards the cell, in pixels a second.
    double howFarAwayItIsNow = 0;
    double fallSpeed = 0;
    bool bounced = false;
    // Smart-sound marks: a bonus symbol that falls in; one that stays and still waits for its reel's sound; and, of those, one
    // whose previous reel has not had its own.
    bool normalBonus = false, specialSmartDetected = false, waitForPrevReel = false;
    bool slammed = false;
};

// The record of one tumbling reel: an entry of TumblerState, and what GetSpinnerState gives while the stage tumbles.
struct TumbleReel : Kind<TumbleReel, SpinRecord> {
    using Kind::Kind;

    double startDelay = 0;
    // Added to a moving symbol's speed once a frame; and the part of the touchdown speed that bounces it back.
    double gravity = 0, bounceFactor = 0;
    double tumbleStartTime = 0;
    bool finished = false;
    // Whether the reel's last step called out of the tumbler: a landing, the smart sounds' handler, or a smart animation
    // other than the pack's own marking of a reel that has none.
    bool calledOut = false;
    // The landing of a symbol in a segment: its sound and the "TumbleDone" event.
    HOOK(onTumbleDone, void(int segment));
    // One per visible segment, from the top; empty until the first start.
    List<FallingSymbol> symbols;
};

// The tumbling members of `game.Reel`, which the tumblers of both generations call.
struct TumblingReel : Extension<Reel> {
    // One step of one reel; true once it has finished.
    HOOK(Tumble, bool(TumbleReel& record));
    // Called inside a ColumnDraw of the reel: the cells' window, layers and records stay as they are while it draws.
    HOOK(TumblerDraw, void(TumbleReel& record, int reel, const Column& visible));
    HOOK(TumblerSlam, void(TumbleReel& record));
};

// Where a segment's symbol is drawn from its cell: as far as its fall has still to go, against the reel's direction (`down`,
// asked once for the reel's cells). In line, as every cell of a tumbling reel asks it every frame.
inline double FallOffset(const TumbleReel& record, bool down, int segment) {
    const FallingSymbol* const falling = record.symbols.Find(segment);
    const double distance = falling ? falling->howFarAwayItIsNow : 0;
    return down ? -distance : distance;
}

// Puts every falling symbol of the reel that is not slammed at rest in its cell at once: the body of TumblerSlam.
void SlamFallingSymbols(Reel& reels, TumbleReel& record);

// A fresh tumble of a reel of `segments` cells that tumbles `down` or up: each cell's wait from the tumble's start, from the
// top. The cell nearest the reel's far edge falls first ("Down": the bottom one), each one after it a segment delay later,
// all after the reel's start delay.
List<double> FreshTumbleDelays(bool down, double startDelay, int segments, double segDelay);

// A cell of a continued tumble: where its symbol ends; the cell it comes from, 0 for a new symbol; how many popped cells it
// falls past; and its wait from the tumble's start.
struct RefillCell {
    int position = 0, from = 0, gaps = 0;
    double delay = 0;
};
// A continued tumble of a reel of `segments` cells, `popped` from the top (null: none popped). The kept symbols
// close up towards the reel's far edge past the popped cells, those nearest the gaps first; new symbols fill the cells left
// at its near edge after them, the one nearest that edge last. The kept cells in the order the reel is walked, against its
// fall, then the new ones from the top. A kept cell that falls past no gap stays at rest with no wait.
List<RefillCell> ContinuedTumble(bool down, double startDelay, int segments, const List<bool>* popped, double segDelay);

// Per reel up to `upTo`, the row from 0 of the lowest cell of the record's picture that shows its symbol; -1 for none: the
// positions that a line-triggered bonus-stop sound asks the paylines about.
List<int> BonusPositions(AnticipationHandler& record, int upTo);
// Whether the reel's bonus-stop sound, "BonusStop<r>", is one of the stage's and plays.
bool BonusStopPlaying(Game& game, int reel);

}  // namespace rw
