// The award parsing hands over in the family's own way, on both stages (the free spins' parser is made from this one): a
// pre-show for any act that is not all scatters, no continuous animation before the win cycle, a plain bell, and the side
// screens silent while wins animate.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

using Awards = ParseAwards::Awards;

bool ShouldGoToPreShow(ParseAwards&, Awards&, bool allScatter) {
    return !allScatter;
}

void HandleAnimate(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    SilenceSideScreens(game);
    self.Ext<SideScreenParse>().common_HandleAnimate(self, awards);
}

// Straight to the win cycle, through the member that layers holding the roll-up back replace.
void HandleWinCycle(ParseAwards& self, Awards& awards) {
    self.game.Print("Not enough to animate");
    self.EnterWinCycle(awards);
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    game.Stage->PlaySound("Bell");
    game.BannerManager->GoTo("FGAwardedBanner", true);
    SystemTextUpdate& update = *game.SystemText->Update;
    if (game.InBonus())
        update.FGRetriggered();
    else
        update.FGAwarded();
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<SideScreenParse>().common_HandleAnimate = parse.HandleAnimate.Get();
    parse.ShouldGoToPreShow = ShouldGoToPreShow;
    parse.HandleAnimate = HandleAnimate;
    parse.HandleWinCycle = HandleWinCycle;
    parse.HandleBell = HandleBell;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
