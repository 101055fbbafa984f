// A free spin's act that leads to another stage is not presented: the bonus goes on, or ends, through its next spin request.
#include "common/Game.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string ParseAwardsBody(ParseAwards& self) {
    if (self.game.CurrentAct().nextStageKey) return "idle";
    return self.Parent("ComplimentaryAward.parseAwards").CallFor(self);
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, "ComplimentaryAward.parseAwards");
    parse->exec = ParseAwardsBody;
    game.BonusUtility->parseAwards = parse;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
