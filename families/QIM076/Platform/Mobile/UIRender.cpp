// The app background keeps the main music looping in the main stage, and on phones fades the logo in and out over the intro
// transition: brightest halfway through its length, gone once that has passed.
#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Easing.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"

namespace rw {
namespace {

constexpr std::string_view MainMusic = "MainUnderScore";
constexpr std::string_view IntroMovie = "TransitionIntro";
// The logo's fade lasts as long as this movie, whatever the intro's own length.
constexpr std::string_view LengthMovie = "BonusToMathscreen";

// The logo's fade: its length, and when the intro began; set in every frame without the intro.
struct LogoOverlay {
    double length = 0, start = 0;
};

void KeepMainMusic(Game& game) {
    GameStage& stage = *game.Stage;
    if (game.InBonus() || stage.IsSoundPlaying(MainMusic)) return;
    stage.PlaySound(MainMusic, "loop");
}

void DrawLogoOverlay(Game& game) {
    LogoOverlay& logo = game.Ext<LogoOverlay>();
    SlotObject& slot = *game.Slot;
    if (!game.TransitionPlaying || slot.MovieIsDone(IntroMovie)) {
        logo.length = slot.GetMovieDuration(LengthMovie);
        logo.start = game.Now();
        return;
    }
    // A fade of no length shows nothing: the curve would divide by it.
    if (logo.length <= 0) return;
    const double half = logo.length / 2, elapsed = game.Now() - logo.start;
    const std::string_view curve = elapsed < half ? "TRANSITION_FADE_IN_TEXT_OVERLAY" : "TRANSITION_FADE_OUT_TEXT_OVERLAY";
    const std::string_view name = game.LYT.Text(Cat("PRESENTATION.EASING_FUNCTION.", curve), "linear");
    const double t = half - std::min(std::abs(elapsed - half), half);
    const double alpha = std::clamp(Ease(game, name, t, 0, 1, half), 0.0, 1.0);
    const PanelPoint banner = ActiveSettings(game).banner.value_or(PanelPoint{});
    slot.DrawSprite("LogoTransitionOverLay", banner.x, banner.y, game.Layer("TransitionIntoBonus") + 1, Color{alpha, 1, 1, 1}, nullptr, 1,
                    1);
}

void DrawAppBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layer) {
    if (previous) previous(self, layer);
    Game& game = self.game;
    KeepMainMusic(game);
    if (game.OnPhone()) DrawLogoOverlay(game);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawAppBackground);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
