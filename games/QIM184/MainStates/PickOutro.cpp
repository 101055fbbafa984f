// The outro is the shared "BonusToMathscreen" with the pick's total (the main win meter and the pick win) fading in and out
// over it; the stage comes back half-way through it, and the experience meters move again once it ends.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/Fade.h"
#include "common/UnderscoreMusic.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

// The total's opacity, one value for the outro's update and drawing.
struct OutroText : Extension<rw::State> {
    double alpha = 0;
};

double& TextAlpha(PickOutro& self) {
    return self.Ext<OutroText>().alpha;
}

// The layout's times, in seconds from the outro's start.
TextFade TotalFade(Game& game) {
    const Tree& lyt = game.LYT;
    const double in = lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN");
    const double out = lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT");
    return {in, in + lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN_DURATION"), out,
            out + lyt.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT_DURATION")};
}

void RenderSingleMovie(PickOutro& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const int layer = game.Layer("PickOutro");
    slot.DrawMovie("BonusToMathscreen", 0, 0, layer, 1, 1, {}, nullptr);
    const std::string total = game.MONETARY_FORMAT(game.MainUtility->winMeter + PickBonusOf(game).Win, false);
    slot.DrawString("TotalBonusWin", total, 0, 0, layer, Align::VCenter, Surface::GenerateColor(TextAlpha(self), 1, 1, 1), {}, {}, {});
}

void UpdateSingleMovie(PickOutro& self) {
    Game& game = self.game;
    UpdateOutroOverMovie(self, *game.Slot, "BonusToMathscreen");
    TextAlpha(self) = FadeAlpha(TotalFade(game), game.Now() - self.StartTime);
}

void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& state, rw::State* last) {
    previous(state, last);
    Game& game = state.game;
    game.Slot->RewindMovie("BonusToMathscreen");
    game.UnderscoreMusic->StopUnderscoreMusic();
    NamePickMusic(game, "Underscore");
    game.Slot->PlaySound("BonusToMathscreen");
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("LogoBanner", false);
    banners.EnableBanner("PBAwardedBanner", false);
    TextAlpha(state.As<PickOutro>()) = 0;
}

void OnStateEnd(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    LockMetaGame(self.game, false);
}

void Load(Game& game) {
    PickOutro& outro = *game.MainStates.Slot<PickOutro>("PickOutro");
    outro.RenderSingleMovie = RenderSingleMovie;
    outro.UpdateSingleMovie = UpdateSingleMovie;
    outro.OnStateStart.Wrap(OnStateStart);
    outro.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/PickOutro", Load};

}  // namespace
}  // namespace rw::QIM184
