// The fall of a tumbling reel's symbols, shared by both generations' tumblers.
#include "common/Library/TumbleReel.h"

#include "common/Library/Stage.h"

namespace rw {

// A symbol already slammed is skipped, so a second slam changes nothing. The wait goes to 0 along
// with the distance, while fallSpeed keeps its value.
void SlamFallingSymbols(Reel&, TumbleReel& record) {
    for (FallingSymbol& symbol : record.symbols) {
        if (symbol.slammed) continue;
        symbol.howFarAwayItIsNow = 0;
        symbol.bounced = true;
        symbol.delay = 0;
        symbol.slammed = true;
    }
}

// With 3 segments, a segment delay of 0.1 and a start delay of 0.5, a reel that tumbles down gets
// 0.8, 0.7, 0.6 from the top, and one that tumbles up gets 0.6, 0.7, 0.8.
List<double> FreshTumbleDelays(bool down, double startDelay, int segments, double segDelay) {
    List<double> delays;
    double delay = down ? segDelay * segments : segDelay;
    for (int segment = 1; segment <= segments; ++segment) {
        delays.push_back(delay + startDelay);
        delay += down ? -segDelay : segDelay;
    }
    return delays;
}

List<RefillCell> ContinuedTumble(bool down, double startDelay, int segments, const List<bool>* popped, double segDelay) {
    List<RefillCell> cells;
    int gaps = 0, nextFree = 1;
    for (int step = 1; step <= segments; ++step) {
        // The walk starts at the far edge, so by the time a kept cell is reached, gaps counts just
        // the popped cells that it falls past.
        const int s = down ? segments - step + 1 : step;
        if (popped && popped->ValueOr(s, false)) {
            ++gaps;
            continue;
        }
        RefillCell& cell = cells.push_back({.position = down ? s + gaps : nextFree++, .from = s, .gaps = gaps});
        const int v = down ? s : segments - s + 1;
        // The wait may be negative: of 5 cells falling down with only cell 4 popped, cells 3, 2
        // and 1 wait -1, 0 and 1 segment delays on top of the start delay.
        if (gaps > 0) cell.delay = startDelay + segDelay * (2 * gaps - v);
    }
    const int first = down ? 1 : segments - gaps + 1, last = down ? gaps : segments;
    for (int position = first; position <= last; ++position) {
        // In the same example the one new symbol, at position 1, has v = 5 and waits 10 segment
        // delays.
        const int v = down ? segments - position + 1 : position;
        cells.push_back({.position = position, .gaps = gaps, .delay = startDelay + segDelay * (segments + v)});
    }
    return cells;
}

List<int> BonusPositions(AnticipationHandler& record, int upTo) {
    List<int> positions;
    for (int reel = 1; reel <= upTo; ++reel) {
        // The scan goes on after a match, so the lowest cell wins; the list counts from 1, the
        // stored row from 0.
        int position = -1;
        const List<int>& picture = record.ReelPicture.ValueOr(reel);
        for (int segment = 1; segment <= picture.size(); ++segment)
            if (picture[segment] == record.Symbol()) position = segment - 1;
        positions.push_back(position);
    }
    return positions;
}

bool BonusStopPlaying(Game& game, int reel) {
    const std::string sound = Cat("BonusStop", reel);
    return game.Stage->SoundExists(sound) && game.Stage->IsSoundPlaying(sound);
}

}  // namespace rw
