// An act that another act follows tumbles on after its win cycle, through the explosion.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/TUMBLEBLAST/TumbleBlast.h"

namespace rw {
namespace {

std::string ParseAwardsBody(ParseAwards& self) {
    Game& game = self.game;
    const std::string next = self.Parent("TumbleBlast.parseAwards").CallFor(self);
    StageUtility& utility = game.Utility();
    if (utility.CurrentAct < game.CurrentResult().acts.size()) utility.tumbling = true;
    return next;
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, "TumbleBlast.parseAwards");
    parse->exec = ParseAwardsBody;
    game.MainUtility->parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
