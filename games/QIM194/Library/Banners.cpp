// The pistons open on a spin's multiplier at most once per run of the main spin state, even after a slam has closed them,
// and are drawn only while their movie plays: never a closed frame, and never in the bonus stage. The multiplier shows
// between the layout's open and closed delays, and the banners keep cycling beneath.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM088/QIM088.h"
#include "games/QIM194/QIM194.h"

namespace rw {
namespace {

constexpr std::string_view Movie = "Pistons";

void ActivatePistons(BannerManager& self) {
    PistonsOncePerSpin& once = self.Ext<PistonsOncePerSpin>();
    if (once.PistonsActiveThisSpin) return;
    Game& game = self.game;
    Pistons& pistons = self.Ext<Pistons>();
    pistons.PistonsActive = once.PistonsActiveThisSpin = true;
    game.Stage->RewindMovie(Movie);
    game.Stage->PlaySound(Movie);
    // The delays are read afresh at every opening.
    host::Scenes& scenes = LayoutScenes(game);
    self.timer = game.Now();
    pistons.pistonsDelay = self.timer + scenes.GetSceneFloat("PISTONS", "OPEN_DELAY");
    pistons.pistonsClosing = self.timer + scenes.GetSceneFloat("PISTONS", "CLOSED_DELAY");
}

void ResetActive(BannerManager& self) {
    self.Ext<PistonsOncePerSpin>().PistonsActiveThisSpin = false;
}

void OnMainSpinStart(Game& game, const EventArgs&) {
    game.BannerManager->Ext<PistonsOncePerSpin>().ResetActive();
}

// No closed frame: the rewound movie waits for the next opening.
void PistonRewindDrawPause(BannerManager& self) {
    self.game.Stage->RewindMovie(Movie);
}

void DrawMultiplierFont(BannerManager& self) {
    DrawPistonsText(self, Cat(self.WIN_BANNER_QTY, "X"), Align::Right);
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Pistons& pistons = self.Ext<Pistons>();
    // Once the movie has finished nothing of the pistons shows, the multiplier included, whatever the closing delay says.
    if (game.StageName() == "Main" && pistons.PistonsActive && stage.MovieExists(Movie) && !stage.MovieIsDone(Movie)) {
        stage.DrawMovie(Movie, 0, 0, game.Layer("Banners"), 1, 1);
        const double now = game.Now();
        if (now >= pistons.pistonsDelay && now <= pistons.pistonsClosing) pistons.DrawMultiplierFont();
    }
    DrawCurrentBanner(self);
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    Pistons& pistons = banners.Ext<Pistons>();
    banners.Draw = Draw;
    banners.SetWinBanner = SetMultiplierWinBanner;
    pistons.ActivatePistons = ActivatePistons;
    pistons.PistonRewindDrawPause = PistonRewindDrawPause;
    pistons.DrawMultiplierFont = DrawMultiplierFont;
    OpenThroughTheBonus(banners);
    PistonsOncePerSpin& once = banners.Ext<PistonsOncePerSpin>();
    once.ResetActive = ResetActive;
    game.Event->Register("Mainspin:Start", OnMainSpinStart);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
