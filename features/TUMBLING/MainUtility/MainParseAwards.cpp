// Award parsing in a tumbling stage: every act with awards animates, so that the explosion has its cells, and each
// winning cell's explode movie starts from its first frame.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    return Tumbling(self.game) || previous(self, awards);
}

void PrepMovie(Previous<&ParseAwards::PrepMovie> previous, ParseAwards& self, std::optional<std::string_view> movie, int reel,
               int segment) {
    previous(self, movie, reel, segment);
    Game& game = self.game;
    if (Tumbling(game)) RewindExplodeMovie(game, reel, segment);
}

bool ShouldDoContinuousAnimation(Previous<&ParseAwards::ShouldDoContinuousAnimation> previous, ParseAwards& self) {
    return !Tumbling(self.game) && previous(self);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
    parse.PrepMovie.Wrap(PrepMovie);
    parse.ShouldDoContinuousAnimation.Wrap(ShouldDoContinuousAnimation);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
