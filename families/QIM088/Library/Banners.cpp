// The banner area plays the pistons for a spin's multiplier in place of the win banners: they open on the multiplier, which
// shows while they stand open, and close when the movie ends, at a slam or when the act ends. Banner cycling runs on beneath.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM088/QIM088.h"
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"

namespace rw {

void DrawCurrentBanner(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner) return;
    const std::optional<PanelPoint>& point = game.Settings2 ? game.Settings2->banner : std::nullopt;
    const double x = point ? point->x : 0, y = point ? point->y : 0;
    GameStage& stage = *game.Stage;
    if (banner->animated)
        stage.DrawMovie(banner->tag, x, y, game.Layer("Banners"), 1, 1);
    else
        stage.DrawSprite(banner->tag, x, y, game.Layer("Banners"), Color{self.frozen ? 1 : self.alpha, 1, 1, 1}, nullptr, 1, 1);
}

namespace {

bool FamilyOrBonusOpen(BannerManager& self) {
    return self.game.StageName() == "Bonus" || self.Ext<FamilyPistons>().Family_ArePistonsOpen(self);
}

int MultiplierThisSpin(Game& game) {
    return game.Utility().Ext<BlockerStage>().MultiplierThisSpin;
}

}  // namespace

void OpenThroughTheBonus(BannerManager& banners) {
    Pistons& pistons = banners.Ext<Pistons>();
    banners.Ext<FamilyPistons>().Family_ArePistonsOpen = pistons.ArePistonsOpen.Get();
    pistons.ArePistonsOpen = FamilyOrBonusOpen;
}

void DrawPistonsText(BannerManager& self, std::string_view text, Align align) {
    Game& game = self.game;
    game.Stage->DrawString(self.BannerFont, text, 0, 0, game.Layer("Banners"), align, {}, {}, {}, {});
}

void SetMultiplierWinBanner(BannerManager& self, const host::Award*) {
    if (self.WIN_BANNER_QTY != 0) return;
    self.WIN_BANNER_QTY = MultiplierThisSpin(self.game);
    self.WIN_BANNER_TYPE = "Multiplier";
    if (self.WIN_BANNER_QTY > 0) return self.Ext<Pistons>().ActivatePistons();
    self.WIN_BANNER_QTY = 0;
}

namespace {

constexpr std::string_view Movie = "Pistons";
// From the activation, when the text shows and when it goes: the phone's movie is another, opening sooner and closing later.
constexpr double TextFrom = 1.4, TextUntil = 7.1;
constexpr double PhoneTextFrom = TextFrom - 0.4, PhoneTextUntil = TextUntil + 1;

void ActivatePistons(BannerManager& self) {
    Game& game = self.game;
    Pistons& pistons = self.Ext<Pistons>();
    pistons.PistonsActive = true;
    // The host's rewind also lets the paused movie run again.
    game.Stage->RewindMovie(Movie);
    const double now = game.Now();
    self.timer = now;
    game.Stage->PlaySound(Movie);
    pistons.pistonsDelay = now + (game.OnPhone() ? PhoneTextFrom : TextFrom);
    pistons.pistonsClosing = now + (game.OnPhone() ? PhoneTextUntil : TextUntil);
}

void DeactivatePistons(BannerManager& self, bool slammed) {
    Pistons& pistons = self.Ext<Pistons>();
    pistons.PistonsActive = false;
    pistons.PistonRewindDrawPause();
    if (slammed) self.game.Stage->StopSound(Movie);
    self.WIN_BANNER_QTY = 0;
}

bool ShouldPistonsOpen(BannerManager& self) {
    Game& game = self.game;
    return MultiplierThisSpin(game) > 0 && !self.Ext<Pistons>().PistonsActive && game.StageName() == "Main";
}

bool ArePistonsOpen(BannerManager& self) {
    const Pistons& pistons = self.Ext<Pistons>();
    return !pistons.PistonsActive || self.game.Now() >= pistons.pistonsDelay;
}

void PistonRewindDrawPause(BannerManager& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    stage.RewindMovie(Movie);
    stage.DrawMovie(Movie, 0, 0, game.Layer("Banners"), 1, 1);
    stage.TogglePause(Movie);
}

bool ShowStaticPistons(BannerManager& self) {
    return !self.game.OnPhone() || self.Ext<Pistons>().PistonsActive;
}

void DrawMultiplierFont(BannerManager& self) {
    DrawPistonsText(self, Cat(self.WIN_BANNER_QTY, "X"), Align::Center);
}

// The award is not used: the pistons show the spin's multiplier. Without one the banners go back to the logo.
void SetWinBanner(BannerManager& self, const host::Award*) {
    Pistons& pistons = self.Ext<Pistons>();
    if (pistons.PistonsActive || self.WIN_BANNER_QTY != 0) return;
    self.WIN_BANNER_QTY = MultiplierThisSpin(self.game);
    self.WIN_BANNER_TYPE = "Multiplier";
    if (self.WIN_BANNER_QTY > 0) return pistons.ActivatePistons();
    self.WIN_BANNER_QTY = 0;
    self.GoTo("LogoBanner", false);
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Pistons& pistons = self.Ext<Pistons>();
    if (pistons.ShowStaticPistons() && stage.MovieExists(Movie)) {
        stage.DrawMovie(Movie, 0, 0, game.Layer("Banners"), 1, 1);
        if (!game.OnPhone() && !pistons.PistonsInit) {
            pistons.PistonRewindDrawPause();
            pistons.PistonsInit = true;
        }
    }
    if (!pistons.PistonsActive) return DrawCurrentBanner(self);
    const double now = game.Now();
    // Without the movie, which a host reports done at once, the pistons run their times before they close.
    const bool ended = stage.MovieExists(Movie) ? stage.MovieIsDone(Movie) : now > pistons.pistonsClosing;
    if (ended) pistons.DeactivatePistons(false);
    // Once closed there is no multiplier left to write.
    if (pistons.PistonsActive && now >= pistons.pistonsDelay && now <= pistons.pistonsClosing) pistons.DrawMultiplierFont();
}

// The banners change without clearing the multiplier, which the pistons own.
void KeepMultiplier(Previous<&BannerManager::Next> previous, BannerManager& self) {
    const int quantity = self.WIN_BANNER_QTY;
    const std::string type = self.WIN_BANNER_TYPE;
    previous(self);
    self.WIN_BANNER_QTY = quantity;
    self.WIN_BANNER_TYPE = type;
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    Pistons& pistons = banners.Ext<Pistons>();
    pistons.ActivatePistons = ActivatePistons;
    pistons.DeactivatePistons = DeactivatePistons;
    pistons.ShouldPistonsOpen = ShouldPistonsOpen;
    pistons.ArePistonsOpen = ArePistonsOpen;
    pistons.PistonRewindDrawPause = PistonRewindDrawPause;
    pistons.ShowStaticPistons = ShowStaticPistons;
    pistons.DrawMultiplierFont = DrawMultiplierFont;
    banners.SetWinBanner = SetWinBanner;
    banners.Draw = Draw;
    banners.Next.Wrap(KeepMultiplier);
    // The lists lack banners that the pistons ask for, such as the main stage's logo.
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
