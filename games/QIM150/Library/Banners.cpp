// The pistons are a still over the banner strip: in the main stage while a spin's multiplier shows, written "x" and the
// number, and through the whole bonus, whose total the multiplier meter writes. They open without movie or sound once the
// layout's delay has passed, and the banners go on cycling beneath them.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM088/QIM088.h"
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"

namespace rw {
namespace {

bool InBonusStage(Game& game) {
    return game.StageName() == "Bonus";
}

bool ShowStaticPistons(BannerManager& self) {
    return self.Ext<Pistons>().PistonsActive || InBonusStage(self.game);
}

void DrawMultiplierFont(BannerManager& self) {
    Game& game = self.game;
    if (game.StageName() != "Main") return;
    DrawPistonsText(self, Cat("x", self.WIN_BANNER_QTY), Align::Right);
}

void ActivatePistons(BannerManager& self) {
    Game& game = self.game;
    Pistons& pistons = self.Ext<Pistons>();
    pistons.PistonsActive = true;
    const double now = game.Now();
    self.timer = now;
    pistons.pistonsDelay = now + LayoutScenes(game).GetSceneFloat("PISTONS", "OPEN_DELAY");
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    Pistons& pistons = self.Ext<Pistons>();
    if (pistons.ShowStaticPistons()) {
        game.Stage->DrawSprite("Pistons", 0, 0, game.Layer("Banners"), {}, nullptr, 1, 1);
        pistons.DrawMultiplierFont();
    }
    DrawCurrentBanner(self);
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    Pistons& pistons = banners.Ext<Pistons>();
    banners.Draw = Draw;
    // Without a multiplier the strip stays where it is.
    banners.SetWinBanner = SetMultiplierWinBanner;
    pistons.ShowStaticPistons = ShowStaticPistons;
    pistons.DrawMultiplierFont = DrawMultiplierFont;
    pistons.ActivatePistons = ActivatePistons;
    OpenThroughTheBonus(banners);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
