/*
 * Holds what the reels draw in place of static symbols, as one map per reel keyed by segment. The
 * matrix hangs on the game as an extension, so the states that queue and the drawing that looks up
 * share one copy.
 */
#include "games/QIM182/QIM182.h"

#include "common/Library/Stage.h"

namespace rw {

const QueuedSymbol* SymbolMatrix::Find(int reel, int segment) const {
    const std::map<int, QueuedSymbol>* const row = animationsToPlay.Find(reel);
    if (!row) return nullptr;
    const auto entry = row->find(segment);
    // Points into the map itself, so it holds only until the cell is cleared or the rows are
    // replaced.
    return entry == row->end() ? nullptr : &entry->second;
}

void SymbolMatrix::Queue(int reel, int segment, QueuedSymbol entry) {
    // A second entry for the same cell replaces the first.
    animationsToPlay.Grow(reel)[segment] = std::move(entry);
}

SymbolMatrix& SymbolMatrixOf(Game& game) {
    return game.Ext<SymbolMatrix>();
}

void DrawFullReelFade(Game& game) {
    Settings& settings = ActiveSettings(game);
    const Point at = settings.Ext<ReelFadePoint>().reelFadePosition;
    game.Stage->DrawSprite("ReelFade", at.x, at.y, settings.reelFade.value_or(0), {}, nullptr, 1, 1);
}

void QueueStateMovie(Game& game, int reel, int segment, std::string movie, State& state, QueuedSymbol::Drawer draw) {
    // Only the state's address is kept, so the state must outlive the entry.
    SymbolMatrixOf(game).Queue(reel, segment, {.Movie = std::move(movie), .callingState = &state, .draw = draw});
}

}  // namespace rw
