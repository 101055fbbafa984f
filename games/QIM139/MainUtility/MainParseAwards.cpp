// The act that leads to the bonus goes into the door pick in place of the bell: the game has no free games, and neither the
// bell nor animate presents the trigger.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const std::string next = previous(self, awards);
    return next == "bell" && self.game.StageName() == "Main" ? "PickIntro" : next;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.Handle["PickIntro"] = HandlePickIntro;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
