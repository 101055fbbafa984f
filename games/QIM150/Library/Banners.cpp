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

// The family's rule of when the pistons stand open, which the game's answers for the main stage.
struct FamilyPistons : Extension<BannerManager> {
    BodyOf<&Pistons::ArePistonsOpen> Family_ArePistonsOpen;
};

bool InBonusStage(Game& game) {
    return game.StageName() == "Bonus";
}

bool ShowStaticPistons(BannerManager& self) {
    return self.Ext<Pistons>().PistonsActive || InBonusStage(self.game);
}

void DrawMultiplierFont(BannerManager& self) {
    Game& game = self.game;
    if (game.StageName() != "Main") return;
    game.Stage->DrawString(self.BannerFont, Cat("x", self.WIN_BANNER_QTY), 0, 0, game.Layer("Banners"), Align::Right, {}, {}, {}, {});
}

void ActivatePistons(BannerManager& self) {
    Game& game = self.game;
    Pistons& pistons = self.Ext<Pistons>();
    pistons.PistonsActive = true;
    const double now = game.Now();
    self.timer = now;
    pistons.pistonsDelay = now + LayoutScenes(game).GetSceneFloat("PISTONS", "OPEN_DELAY");
}

bool ArePistonsOpen(BannerManager& self) {
    return self.Ext<FamilyPistons>().Family_ArePistonsOpen(self) || InBonusStage(self.game);
}

// The award is not used: the pistons show the spin's multiplier, and without one the strip stays where it is.
void SetWinBanner(BannerManager& self, const host::Award*) {
    if (self.WIN_BANNER_QTY != 0) return;
    self.WIN_BANNER_QTY = self.game.Utility().Ext<BlockerStage>().MultiplierThisSpin;
    self.WIN_BANNER_TYPE = "Multiplier";
    if (self.WIN_BANNER_QTY > 0) return self.Ext<Pistons>().ActivatePistons();
    self.WIN_BANNER_QTY = 0;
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
    banners.SetWinBanner = SetWinBanner;
    pistons.ShowStaticPistons = ShowStaticPistons;
    pistons.DrawMultiplierFont = DrawMultiplierFont;
    pistons.ActivatePistons = ActivatePistons;
    banners.Ext<FamilyPistons>().Family_ArePistonsOpen = pistons.ArePistonsOpen.Get();
    pistons.ArePistonsOpen = ArePistonsOpen;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
