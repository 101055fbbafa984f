// The win cycle holds the multiplier banner, with the sum of the act's multipliers, for as long as it runs; no award changes
// the banner.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

namespace rw {
namespace {

void OnStateStart(Previous<&WinCycle::OnStateStart> previous, WinCycle& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    banners.WIN_BANNER_QTY = 0;
    const List<int>* const values = MultiplierValues(game);
    if (!values) return;
    for (const int value : *values) banners.WIN_BANNER_QTY += value;
    const Tree& config = StageMultiplierConfig(game);
    if (banners.WIN_BANNER_QTY <= 0 || !config.IsTable()) return;
    const std::optional<std::string_view> banner = config.FindText("MULTIPLIER_BANNER");
    if (!banner) return;
    game.Ext<WildMultipliers>().banner = *banner;
    banners.GoTo(*banner, true);
}

// A level-up comes back to the win cycle, which starts again, so the banner stays up through it.
void OnStateEnd(Previous<&WinCycle::OnStateEnd> previous, WinCycle& self, State* next) {
    if (previous) previous(self, next);
    Game& game = self.game;
    std::string& banner = game.Ext<WildMultipliers>().banner;
    if (banner.empty() || IsNamed(next, "levelUp")) return;
    TakeMultiplierBannerDown(game, banner);
    banner.clear();
}

void NoWinBanner(WinCycle&, const host::Award*) {}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.CycleWinBanner = NoWinBanner;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
