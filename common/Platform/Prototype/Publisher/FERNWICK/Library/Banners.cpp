// The cabinet shows the win text in the banner area: frozen on the win display through every win cycle, then the logo again.
#include "common/Library/Banners.h"

#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// Swaps the banner area between logo and win text and draws that text over the banner. The start
// of a main or bonus win cycle leads through OnWinCycleStart to ShowSystemText, and its end
// through OnWinCycleEnd to Reset. Draw wraps the earlier banner drawing and adds the text only
// while the current banner is tagged BannerWinDisplay.
void Draw(Previous<&BannerManager::Draw> previous, BannerManager& self) {
    previous(self);
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner || banner->tag != "BannerWinDisplay") return;
    // The text is read afresh on every draw, so a changed message shows without another banner
    // switch. One layer above the banners keeps it over the picture that the previous Draw put
    // there.
    game.Stage->DrawString(self.Ext<FernwickBanners>().WinDisplayFont, game.Utility().messages.left.text,
                           game.LYT.Number("INTERFACE.BANNER_WIN_FONT.X"), game.LYT.Number("INTERFACE.BANNER_WIN_FONT.Y"),
                           game.Layer("Banners") + 1, Align::Center, std::nullopt, std::nullopt, std::nullopt);
}

void Reset(BannerManager& self) {
    // The win display is disabled before the move to the logo, so it is no longer enabled once the
    // logo takes over.
    self.EnableBanner("BannerWinDisplay", false);
    self.GoTo("LogoBanner", false);
}

void ShowSystemText(BannerManager& self) {
    self.GoTo("BannerWinDisplay", true);
}

void OnWinCycleStart(Game& game) {
    game.BannerManager->Ext<FernwickBanners>().ShowSystemText();
}

void OnWinCycleEnd(Game& game) {
    game.BannerManager->Ext<FernwickBanners>().Reset();
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.Draw.Wrap(Draw);
    FernwickBanners& display = banners.Ext<FernwickBanners>();
    display.Reset = Reset;
    display.ShowSystemText = ShowSystemText;
    display.OnWinCycleStart = OnWinCycleStart;
    display.OnWinCycleEnd = OnWinCycleEnd;
    EventBus& events = *game.Event;
    events.Register("MainwinCycle:End", display.OnWinCycleEnd);
    events.Register("MainwinCycle:Start", display.OnWinCycleStart);
    events.Register("BonuswinCycle:Start", display.OnWinCycleStart);
    events.Register("BonuswinCycle:End", display.OnWinCycleEnd);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Library/Banners", Load};

}  // namespace
}  // namespace rw
