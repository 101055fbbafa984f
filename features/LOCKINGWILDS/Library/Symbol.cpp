// A sprite drawn over a cell is placed by its own symbol offsets, not by those of the symbol beneath: a locked wild over
// another symbol stands where a wild stands.
#include "common/Library/Symbol.h"

#include "common/Game.h"

namespace rw {
namespace {

std::string GetName(Previous<&Symbol::GetName> previous, Symbol& self, int reel, int segment, std::string_view sprite) {
    if (!sprite.empty()) return std::string(sprite);
    return previous(self, reel, segment, sprite);
}

void Load(Game& game) {
    game.Symbol->GetName.Wrap(GetName);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
