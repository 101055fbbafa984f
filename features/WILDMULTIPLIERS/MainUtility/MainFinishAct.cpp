// The end of an act takes the multiplier banner down, if the win cycle has not.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

namespace rw {
namespace {

// Takes the stage's multiplier banner down when an act ends with a positive banner quantity, then
// runs the banner step that was installed before.
void DisableWinBanners(FinishAct& self) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    if (banners.WIN_BANNER_QTY > 0) {
        const Tree& config = StageMultiplierConfig(game);
        if (const std::optional<std::string_view> banner = config.FindText("MULTIPLIER_BANNER")) TakeMultiplierBannerDown(game, *banner);
        // The zero keeps a second call from taking the banner down again, and is set before the
        // earlier step runs.
        banners.WIN_BANNER_QTY = 0;
    }
    // The saved step may be empty, so it is tested before the call.
    if (const auto& earlier = self.Ext<WildMultiplierFinishAct>().wildMultipliers_DisableWinBanners) earlier(self);
}

void Load(Game& game) {
    FinishAct& finishAct = *game.MainUtility->finishAct;
    finishAct.Ext<WildMultiplierFinishAct>().wildMultipliers_DisableWinBanners = finishAct.DisableWinBanners.Get();
    finishAct.DisableWinBanners = DisableWinBanners;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
