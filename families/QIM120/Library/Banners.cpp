// The respin banner carries the respin count, "X<count>", over it.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM120/QIM120.h"

namespace rw {
namespace {

constexpr std::string_view RespinBanner = "RespinBanner", RespinFont = "RespinFont";

// The earlier draw runs first, so the count is painted after the banner. With no banner at the
// current position, nothing is added.
void DrawRespinCount(Previous<&BannerManager::Draw> previous, BannerManager& self) {
    previous(self);
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner || banner->tag != RespinBanner) return;
    Surface& surface = game.Slot->FontExists(RespinFont) ? static_cast<Surface&>(*game.Slot) : *game.Stage;
    // The count drawn is the one taken as the act started: with main and bonus counts of 3, a
    // respin symbol landing in the free games raises the bonus count to 9, but X3 stays until the
    // next act.
    surface.DrawString(RespinFont, Cat("X", RespinSymbolsOf(game).DrawnRespinCount), 200, 200, game.Layer("Banners"), Align::Right, {}, {},
                       {}, {});
}

void Load(Game& game) {
    game.BannerManager->Draw.Wrap(DrawRespinCount);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
