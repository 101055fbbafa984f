#include "games/QIM182/QIM182.h"

namespace rw {

const QueuedSymbol* SymbolMatrix::Find(int reel, int segment) const {
    const std::map<int, QueuedSymbol>* const row = animationsToPlay.Find(reel);
    if (!row) return nullptr;
    const auto entry = row->find(segment);
    return entry == row->end() ? nullptr : &entry->second;
}

void SymbolMatrix::Queue(int reel, int segment, QueuedSymbol entry) {
    animationsToPlay.Grow(reel)[segment] = std::move(entry);
}

SymbolMatrix& SymbolMatrixOf(Game& game) {
    return game.Ext<SymbolMatrix>();
}

}  // namespace rw
