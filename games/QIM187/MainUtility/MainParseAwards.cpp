// A pick act that leads to the bonus goes from the spin straight into the pick, with the banner strip held on the pick's
// banner: the bell's presentation of a trigger never shows. An act that leads to the bonus without a pick keeps the bell.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Banners.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

using Awards = List<host::Award>;

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const std::string next = previous(self, awards);
    return next == "bell" && game.StageName() == "Main" && HasPick(game.CurrentAct()) ? "PickIntro" : next;
}

void AnnouncePick(ParseAwards& self, Awards& awards) {
    self.game.BannerManager->GoTo("FGAwardedBanner", true);
    HandlePickIntro(self, awards);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.Handle["PickIntro"] = AnnouncePick;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
