// An act that the host answered with a pick goes straight into it, before the loot line's dance and the bell.
#include "common/MainUtility/MainParseAwards.h"

#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM032/QIM032.h"

namespace rw {

void HandlePickIntro(ParseAwards& self, List<host::Award>&) {
    Game& game = self.game;
    game.SystemText->SetMessage(game.MainUtility->DescribeAward->DescribePickBonusAward(), SystemText::Left, {});
}

namespace {

using Awards = List<host::Award>;

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, Awards& awards) {
    if (HasPick(self.game.CurrentAct())) return "PickIntro";
    return previous(self, awards);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.Handle["PickIntro"] = HandlePickIntro;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
