// A free spin that shows advance symbols goes to the win cycle, by way of the advance state before it. Its win is rolled up
// as the win cycle's preparation does it, also where the parsing would have chosen the bell, the animation or the pre-show,
// which are passed by and would leave the win unpaid on the meters.
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM064.BonusParseAwards";

std::string ParseAwardsBody(ParseAwards& self) {
    Game& game = self.game;
    const std::string chosen = self.Parent(Id).CallFor(self);
    if (AdvanceOf(game).AdvanceCount <= 0) return chosen;
    if (chosen != "winCycle") self.HandleWinCycle(game.CurrentAct().awards);
    return "winCycle";
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, Id);
    parse->exec = ParseAwardsBody;
    game.BonusUtility->parseAwards = parse;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
