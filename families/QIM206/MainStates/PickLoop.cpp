// The pick's meters: the credits collected (or, in tier 1, the lives question), the row of lives once the lives have
// landed, and a bottom banner that swaps with its cycle banner every five seconds. The loop also ends the pick once the
// host's pick list has been played, and the tier transition shows the meters of the tier it draws.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM206/QIM206.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {

namespace {

constexpr double BannerCycle = 5, BannerFade = 0.5;

// The bottom banner's clock and which of its two banners shows: the flag carries over from tier to tier and pick to pick.
struct BottomBanner {
    double timer = 0;
    bool cycle = false;
};

BottomBanner& BannerOf(Game& game) {
    return game.Ext<BottomBanner>();
}

std::string CreditsText(Game& game, const Money& credits) {
    return credits == Money{} ? std::string("0") : game.SOCIAL_CONCISE_FORMAT(credits, 4, true, true, false);
}

}  // namespace

// The credits or lives question, and the lives row, of a tier.
void DrawLivesPickMeters(Game& game, int tier) {
    const PickBonus& pick = PickBonusOf(game);
    Surface& surface = PickSurface(game);
    const int layer = game.Layer("PickBackground");
    if (tier != 1) {
        surface.DrawSprite("CreditsSaves", 0, 0, layer, std::nullopt, nullptr, 1, 1);
        surface.DrawString("PBCredits", CreditsText(game, pick.CurrentCreditValue), 0, 0, layer, host::Align::Center, {}, 1, 1);
    } else {
        surface.DrawSprite("HowManySaves", 0, 0, layer, std::nullopt, nullptr, 1, 1);
    }
    if (pick.NumberLives < 0) return;
    const Tree& keys = game.Settings2->Keys;
    const double x = keys.Number("pickLivesDisplay.x"), y = keys.Number("pickLivesDisplay.y");
    const double step = keys.Number("pickLivesDisplay.offset_x");
    const Point shift = tier == 1 ? SettingsKeyPoint(game, "tier1Offset") : Point{};
    const double first = x - (pick.NumberLives - 1) * step / 2;
    for (int life = 1; life <= pick.NumberLives; ++life)
        surface.DrawSprite("PBSave", first + (life - 1) * step + shift.x, y + shift.y, layer, std::nullopt, nullptr, 1, 1);
}

namespace {

void DrawBottomBanner(PickLoop& self) {
    Game& game = self.game;
    BottomBanner& banner = BannerOf(game);
    const double t = game.Now() - banner.timer;
    double alpha = 1;
    if (t > BannerCycle) {
        banner.cycle = !banner.cycle;
        banner.timer = game.Now();
        alpha = 0;
    } else if (t < BannerFade) {
        alpha = t / BannerFade;
    } else if (t >= BannerCycle - BannerFade) {
        alpha = 1 - (t - (BannerCycle - BannerFade)) / BannerFade;
    }
    const bool first = PickBonusOf(game).CurrentTier == 1;
    const std::string_view sprite =
        first ? (banner.cycle ? "SavesCycleBanner" : "PickOneBanner") : (banner.cycle ? "PickCycleBanner" : "PickBanner");
    game.Stage->DrawSprite(sprite, 0, 0, game.Layer("PickBackground"), Surface::GenerateColor(alpha, 1, 1, 1), nullptr, 1, 1);
}

void OnStateStart(Previous<&PickLoop::OnStateStart> previous, PickLoop& self, rw::State*) {
    previous(self, nullptr);
    BannerOf(self.game).timer = self.game.Now();
}

std::string DetermineNextState(Previous<&PickLoop::DetermineNextState> previous, PickLoop& self, std::string_view next) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    if (PickList(game).size() == pick.CurrentPick - 1) pick.EndPick = pick.FinishPickLoop = true;
    return previous(self, next);
}

void DrawPickBackground(Previous<&PickLoop::DrawPickBackground> previous, PickLoop& self) {
    previous(self);
    Game& game = self.game;
    DrawLivesPickMeters(game, PickBonusOf(game).CurrentTier);
    self.Ext<QIM206Loop>().DrawBottomBanner();
}

void Load(Game& game) {
    BannerOf(game).timer = game.Now();
    PickLoop& loop = PickLoopOf(game);
    loop.OnStateStart.Wrap(OnStateStart);
    loop.DetermineNextState.Wrap(DetermineNextState);
    loop.DrawPickBackground.Wrap(DrawPickBackground);
    loop.Ext<QIM206Loop>().DrawBottomBanner = DrawBottomBanner;
}

const Module module{"MainStates/PickLoop", Load};

}  // namespace
}  // namespace rw
