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

}  // namespace rw
