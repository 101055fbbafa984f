// Static banners slide: each rises into the banner window from its bottom edge, stays for the interval and sinks back before
// the next comes. The sixth banner, the free games awarded one, stays once it has arrived and is never advanced from.
#include "common/Library/Banners.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

// Replaces the banner manager's update, drawing and choice of win banner with versions that slide.
// Update picks the banner and lets Slide turn the time since its start into an offset, which Draw
// then uses to move and crop the picture. The offset, the slide time and the neutral flag are
// shared through the SlidingBanners extension. This number is a place in the banner list, counted
// from one, so moving the free games awarded banner in that list means changing it too.
constexpr int HeldBanner = 6;

SlidingBanners& SlideOf(BannerManager& self) {
    return self.Ext<SlidingBanners>();
}

// The banner's height on screen: how far it travels.
double TravelOf(Game& game) {
    const std::optional<QIM101Settings::SlidingBanner>& banner = QIM101SettingsOf(game).banner;
    return banner ? banner->imgHeight * banner->scaleY : 0;
}

double ReadSlideTime(Game& game) {
    return LayoutScenes(game).GetSceneFloat("BANNER", "SLIDE_TIME");
}

void Slide(BannerManager& self, double now) {
    Game& game = self.game;
    SlidingBanners& slide = SlideOf(self);
    const double travel = TravelOf(game);
    const double shown = now - self.timer;
    // With a slide time of 0.5, an interval of 10 and a travel of 100, the offset is 50 at 0.25 on
    // the way up, 0 in the middle and 50 again at 9.75 on the way down. A slide time of zero or
    // less skips both divisions and shows the banner in place.
    if (slide.slideTime > 0 && shown < slide.slideTime) {
        slide.offset = travel * (1 - shown / slide.slideTime);
    } else if (slide.slideTime > 0 && self.interval - shown < slide.slideTime) {
        slide.offset = travel * (1 - (self.interval - shown) / slide.slideTime);
    } else {
        slide.offset = 0;
        slide.neutralPosition = true;
    }
    // The held banner has no way down: once it has reached its place, the offset worked out for
    // sinking is overruled with 0.
    if (self.currentBanner == HeldBanner && slide.neutralPosition) slide.offset = 0;
}

void Update(BannerManager& self) {
    Game& game = self.game;
    const BannerList& list = self.Current();
    const Banner* const banner = list.Find(self.currentBanner);
    if (!banner) return;
    if (self.UpdateAnimated(*banner)) return;
    const double now = game.Now();
    // A last time of 0 means that no frame has been counted yet, so the first step of the alpha is
    // 0 and not the whole clock.
    if (self.lastTime == 0) self.lastTime = now;
    SlidingBanners& slide = SlideOf(self);
    // A list of one banner is never advanced. The timer restarts here, so the Slide call below
    // sees a shown time of 0 and puts the new banner at its full travel.
    if (now > self.timer + self.interval && list.size() > 1 && self.currentBanner != HeldBanner) {
        self.timer = now;
        self.Next();
        slide.neutralPosition = false;
        self.alpha = 0;
        slide.slideTime = ReadSlideTime(game);
    }
    self.alpha = std::min(self.alpha + now - self.lastTime, 1.0);
    self.lastTime = now;
    Slide(self, now);
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner) return;
    const std::optional<QIM101Settings::SlidingBanner>& window = QIM101SettingsOf(game).banner;
    const int layer = game.Layer("Banners");
    GameStage& stage = *game.Stage;
    if (banner->animated) {
        stage.DrawMovie(banner->tag, window ? window->x : 0, window ? window->y : 0, layer, 1, 1);
        return;
    }
    if (window) {
        const double offset = SlideOf(self).offset;
        const double scaleY = window->scaleY != 0 ? window->scaleY : 1;
        // The crop is measured in the image's own pixels, so the offset is divided by the scale.
        // At a height of 200, a scale of 0.5 and an offset of 50, the picture starts 50 lower and
        // 100 source rows remain, 50 on screen, which keeps its bottom edge at the window's.
        const Rect source{0, 0, window->imgWidth, window->imgHeight - offset / scaleY};
        stage.DrawSprite(banner->tag, window->x, window->y + offset, layer, {}, &source, window->scaleX, window->scaleY);
    } else {
        // Without a window the banner fades in by the alpha instead of sliding, and a frozen
        // manager draws it at full strength.
        stage.DrawSprite(banner->tag, 0, 0, layer, Color{self.frozen ? 1 : self.alpha, 1, 1, 1}, nullptr, 1, 1);
    }
    if (self.WIN_BANNER_QTY > 0)
        game.Slot->DrawString(self.BannerFont, Cat(self.WIN_BANNER_QTY), 0, 0, layer, Align::Right, {}, {}, {}, {});
}

// A wild counts the award symbol's wild multiple, and the logo comes back when the banner shown is enabled.
void SetWinBanner(BannerManager& self, const Award* shown) {
    const Award& award = AwardOrNone(shown);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    self.WIN_BANNER_QTY = 0;
    self.WIN_BANNER_TYPE = award.type && *award.type >= 0 ? stage.GetSymbolName(*award.type) : "";
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        // Counting ends when the reel number falls, so only the first run of cells counts: for
        // reels 0, 1, 2, 0, 1 it is the first three.
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        // The host's cells count from zero and the grid from one. A cell outside the grid or with
        // a negative symbol adds nothing.
        const int* const symbol = FindCell(visible, cell.reel + 1, cell.segment + 1);
        if (!symbol || *symbol < 0) continue;
        if (game.Symbol->Attr(*symbol, "Wild"))
            self.WIN_BANNER_QTY += award.type && *award.type >= 0 ? stage.GetWildMultiple(*award.type) : 0;
        else
            self.WIN_BANNER_QTY += stage.GetSymbolQuantity(*symbol);
    }
    const std::string winBanner = Cat(self.WIN_BANNER_TYPE, "WinBanner");
    for (const Banner& banner : self.Current())
        if (banner.tag == winBanner) {
            self.GoTo(winBanner, true);
            self.EnableBanner(winBanner, false);
            return;
        }
    // Without a banner for this win the count is cleared, so Draw prints no number.
    self.WIN_BANNER_QTY = 0;
    const Banner* const current = self.Current().Find(self.currentBanner);
    if (!current || current->enabled) self.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    SlidingBanners& slide = SlideOf(banners);
    slide.slideTime = ReadSlideTime(game);
    // The first banner starts at its full travel and not yet neutral, so it rises like those after
    // it.
    slide.offset = TravelOf(game);
    slide.neutralPosition = false;
    banners.Update = Update;
    banners.Draw = Draw;
    banners.SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
