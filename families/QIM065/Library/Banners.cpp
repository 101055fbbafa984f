// The banner strip carries the act multiplier over a "<symbol>Multiplied" banner while a stack of that symbol wins; the
// banners are sprites only, at half size on social builds.
#include "common/Library/Banners.h"

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM065/QIM065.h"

namespace rw {
namespace {

// Ties the banner strip to the stack multiplier: a win by the stack's symbol stores the multiplier
// as the quantity and moves to that symbol's multiplied banner, Draw writes the quantity over the
// banner, and the reset clears it. The quantity is the link between them, so whatever sets it
// needs the reset afterwards or the number stays on the strip.
void SetMultiplierBanner(BannerManager& self, std::string_view symbol, int multiplier) {
    self.WIN_BANNER_QTY = multiplier;
    self.WIN_BANNER_TYPE = std::string(symbol);
    self.GoTo(Cat(symbol, "Multiplied"), true);
}

// Only an award of the spin's stack changes the banner; line wins of other symbols get none.
void SetWinBanner(Previous<&BannerManager::SetWinBanner> previous, BannerManager& self, const host::Award* award) {
    Game& game = self.game;
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks || stacks->empty()) return;
    const SuperStack& stack = (*stacks)[stacks->size()];
    // Returning before the earlier hook leaves the current banner as it is, also for an award
    // without a type.
    if (!award || !award->type || game.Stage->GetSymbolName(*award->type) != stack.symbolName) return;
    previous(self, award);
    // Runs after the earlier hook so that the multiplied banner is the one left showing.
    self.Ext<MultipliedBanners>().SetMultiplierBanner(stack.symbolName, ActMultiplier(game));
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Settings& settings = ActiveSettings(game);
    const double alpha = self.frozen ? 1 : self.alpha;
    const double scale = game.Social ? 0.5 : 1;
    if (const Banner* const banner = self.Current().Find(self.currentBanner)) {
        const PanelPoint at = settings.banner.value_or(PanelPoint{});
        stage.DrawSprite(banner->tag, at.x, at.y, at.z.value_or(game.Layer("Banners")), Surface::GenerateColor(alpha, 1, 1, 1), nullptr,
                         scale, scale);
    }
    // A quantity of 1 means no multiplication and 0 is the state after a reset, so a number
    // appears from 2 up.
    if (self.WIN_BANNER_QTY <= 1) return;
    const PanelPoint& font = settings.Ext<StackMultiplierSettings>().bannerFont;
    game.Slot->DrawString(game.StageName() == "Bonus" ? "BonusBanner" : "BaseBanner", Cat(self.WIN_BANNER_QTY), font.x, font.y,
                          font.z.value_or(0), Align::Right, {}, {}, {}, {});
}

void ResetWinQuantity(BannerManager& self) {
    for (int major = 1; major <= 5; ++major) self.EnableBanner(Cat("M", major, "Multiplied"), false);
    self.GoTo("LogoBanner", false);
    self.WIN_BANNER_QTY = 0;
    self.WIN_BANNER_TYPE.clear();
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    MultipliedBanners& multiplied = banners.Ext<MultipliedBanners>();
    multiplied.SetMultiplierBanner = SetMultiplierBanner;
    multiplied.ResetWinQuantity = ResetWinQuantity;
    banners.SetWinBanner.Wrap(SetWinBanner);
    // Assigned, not wrapped: no earlier drawing runs, so Draw must put up the banner itself.
    banners.Draw = Draw;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
