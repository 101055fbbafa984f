// Symbol movies come from the stage's own assets, and the expanded wild's loop stands where its layout entries place it.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

Surface& StageAssets(Symbol& self) {
    return *self.game.Stage;
}

// The loop's own offset, which no pop-up scales, in place of the cell's symbol's.
Point LoopOffset(Previous<&Symbol::GetAnimationOffset> previous, Symbol& self, int reel, int segment, std::string_view movie, double scaleX,
                 double scaleY) {
    if (movie == ExpandedWildLoop) return ActiveSettings(self.game).Ext<QIM025Settings>().EWLoopMovie.offset;
    return previous(self, reel, segment, movie, scaleX, scaleY);
}

AssetProperties LoopScale(Previous<&Symbol::GetAnimationProperties> previous, Symbol& self, std::string_view movie) {
    AssetProperties properties = previous(self, movie);
    if (movie == ExpandedWildLoop) {
        const Point& scale = ActiveSettings(self.game).Ext<QIM025Settings>().EWLoopMovie.scale;
        properties.scaleX *= scale.x;
        properties.scaleY *= scale.y;
    }
    return properties;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.GetAnimationSurface = StageAssets;
    symbol.GetAnimationOffset.Wrap(LoopOffset);
    symbol.GetAnimationProperties.Wrap(LoopScale);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
