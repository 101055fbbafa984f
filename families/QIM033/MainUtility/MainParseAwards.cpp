// The bell announces a pick bonus in the main stage and the retrigger in the free games, plays no bell sound, and hands the
// bonus symbol's win to animate. Every pick act reaches animate, which leads into the pick, whatever its win.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM033/QIM033.h"

namespace rw {
namespace {

using Awards = List<host::Award>;

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.HandleAnimate(awards);
    game.BannerManager->GoTo("FGAwardedBanner", true);
    if (game.InBonus()) {
        if (utility.UnderscoreVoice) game.Stage->SetVoiceVolume(utility.UnderscoreVoice, 0.5);
        game.SystemText->Update->FGRetriggered();
    } else {
        game.SystemText->SetMessage(utility.DescribeAward->DescribePickBonusAward(), SystemText::Left, {});
    }
    game.SystemText->Update->Clear(SystemText::Right);
    utility.highestWin = game.Stage->GetBonusSymbol();
}

// A pick act with a small win and no lead into the bonus would otherwise go past animate, and its pick, to the win cycle.
bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, Awards& awards) {
    return HasPick(self.game.CurrentAct()) || previous(self, awards);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.HandleBell = HandleBell;
    parse.ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
