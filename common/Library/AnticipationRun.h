#pragma once

#include "common/Library/Spinner.h"

namespace rw {

// The count of the record's symbol on each reel of its picture, from 1, as ProcessBySymbol counts it.
List<int> AnticipationCounts(IntelliSymbols& self, const AnticipationHandler& record);
// The rule of a ways game's trigger, which runs from the first reel without a gap: the possibility ends at the first reel
// whose count leaves the running total short of one a reel, and no look-ahead over the later reels plays a part.
void AnticipateFromFirstReel(Game& game, AnticipationHandler& record, const List<int>& counts);

// The rule of independent reels, which the independent-reels pack and the older base give `IntelliSymbols`.
struct IndependentIntelliSymbols : Extension<IntelliSymbols> {
    // Chooses the cells that play a smart sound when they land.
    HOOK(ProcessByIndependentSymbol, void(AnticipationHandler& record));
    // Whether a reel that could still bring the threshold may be marked, given the marks before it; always, here.
    HOOK(MayMark, bool(AnticipationHandler& record, int reel));
};
// Gives both members their bodies.
void GiveIndependentRule(IntelliSymbols& intelli);

}  // namespace rw
