// On phones and tablets the bonus strip holds the banner of the free games left: several, one, or the last game itself.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "games/QIM141/QIM141.h"

namespace rw {
namespace {

void ShowFreeGamesLeft(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const int played = game.Stage->spinsPlayed();
    const int left = game.BonusUtility->totalFreeSpinsMeter - played;
    std::string_view banner = "FGRemaining";
    if (played > 0) banner = left == 0 ? "LastFG" : left < 2 ? "1FGRemaining" : "FGRemaining";
    game.Ext<FreeGamesBanner>().FG_BANNER_QTY = left;
    game.BannerManager->GoTo(banner, true);
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = ShowFreeGamesLeft;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
