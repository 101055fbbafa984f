// A free spin's act that leads to another stage is not presented: the bonus goes on, or ends, through its next spin request.
// Its win (a retrigger's scatter pay) still reaches the meters, as the host has paid it.
#include "common/Game.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string ParseAwardsBody(ParseAwards& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (!act.nextStageKey) return self.Parent("ComplimentaryAward.parseAwards").CallFor(self);
    if (act.win > 0) game.Utility().GoToWinCycle->AddToMeters(act.win);
    return "idle";
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, "ComplimentaryAward.parseAwards");
    parse->exec = ParseAwardsBody;
    game.BonusUtility->parseAwards = parse;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
