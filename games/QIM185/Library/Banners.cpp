// A win banner names the award's symbol and counts its of-a-kind, and only where the stage pays ways; elsewhere it shows no
// number.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/WinBanner.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void SetWinBanner(BannerManager& self, const host::Award* award) {
    Game& game = self.game;
    self.WIN_BANNER_QTY = 0;
    if (award) {
        self.WIN_BANNER_TYPE = award->type >= 0 ? game.Stage->GetSymbolName(*award->type) : "";
        if (game.Utility().CheckFeature("Ways")) self.WIN_BANNER_QTY = award->ofAKindCount;
    }
    ShowWinBannerOrLogo(self);
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
