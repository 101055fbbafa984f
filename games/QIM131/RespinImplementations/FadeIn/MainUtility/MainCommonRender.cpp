// The picture around the reels in both stages, in place of the respin pack's: while respins run, the respin background,
// the eagles and the count (in the free games the blue fires too) fade in and out in place of the banner strip; on phones
// the logo banner stands for the strip; the free games show the red fires otherwise. It steps the respin phase as the
// pack's render does, and in the free games too, whose respins then wait for the fade-in as the main stage's do.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"
#include "games/QIM131/QIM131.h"

namespace rw::QIM131 {

Point BackgroundScale(Game& game) {
    const Settings& settings = *game.Settings2;
    return settings.scale ? settings.scale->For(game.StageName()) : Point{1, 1};
}

Point FireScale(Game& game, const FireSettings& fire) {
    const Point background = BackgroundScale(game);
    return {background.x * fire.scale, background.y * fire.scale};
}

std::optional<double> BannerFade(Game& game) {
    return RespinFadeOpacity(game, Respins(game), game.Settings2->Ext<RespinBannerSettings>().FadeLimit);
}

Tint Opacity(std::optional<double> alpha) {
    return alpha ? Tint(Surface::GenerateColor(*alpha, 1, 1, 1)) : Tint();
}

namespace {

// A movie at the left point, and mirrored at the right one; it loops.
void DrawAtEdges(GameStage& stage, std::string_view movie, const EdgePoints& at, Point scale, const Tint& color) {
    stage.DrawMovie(movie, at.Left.x, at.Left.y, at.Left.z.value_or(0), scale.x, scale.y, color);
    stage.DrawMovie(movie, at.Right.x, at.Right.y, at.Right.z.value_or(0), -scale.x, scale.y, color);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

// The respin banner; answers its opacity.
std::optional<double> DrawRespinBanner(Game& game, RespinStage& respins) {
    GameStage& stage = *game.Stage;
    Settings& settings = *game.Settings2;
    const RespinBannerSettings& own = settings.Ext<RespinBannerSettings>();
    const PanelPoint& position = RequiredRespinPoint(settings.respinPosition, "respinPosition", "RESPIN_POSITION");
    const PanelPoint& pulse = RequiredRespinPoint(settings.respinPulse, "respinPulse", "RESPIN_PULSE");
    const PanelPoint& banner = RequiredRespinPoint(settings.respinBanner, "respinBanner", "RESPIN_BANNER");
    const PanelPoint& font = RequiredRespinPoint(settings.respinFont, "respinFont", "RESPIN_FONT");

    const bool looping = respins.RespinState == "loop";
    const std::optional<double> fade = StepRespinPhase(game, respins, own.FadeLimit);
    const Tint color = Opacity(fade);
    if (looping) DrawRespinCount(game, respins, font, banner, 1, true);
    // The pulse's sound starts again whenever it has ended, but not over a celebration.
    if (respins.RespinMessage && !game.RollupPlayer->IsCelebrating()) stage.PlaySoundOnce("RespinFX");
    DrawRespinPulse(game, respins, pulse, 1);
    const Point scale = BackgroundScale(game);
    stage.DrawSprite("RespinLoop", position.x, position.y, position.z.value_or(0), color, nullptr, scale.x, scale.y);
    DrawAtEdges(stage, "RespinEagle", own.respinEagle, scale, color);
    if (game.StageName() == "Bonus") DrawAtEdges(stage, "RespinFire", own.blueFire, FireScale(game, own.blueFire), color);
    return fade;
}

void Render(CommonRender& self) {
    Game& game = self.game;
    RenderPlatform(game);
    RespinStage& respins = Respins(game);
    // The red fire gives way to the blue one while respins run, and cross-fades with it.
    const bool redFire = game.StageName() == "Bonus" && RespinBannerState(game.Utility()) != "loop";
    Tint redColor;
    if (RespinBannerState(game.Utility()) != "inactive") {
        if (const std::optional<double> fade = DrawRespinBanner(game, respins)) redColor = Opacity(1 - *fade);
    } else if (game.OnPhone()) {
        const PanelPoint at = game.Settings2->banner.value_or(PanelPoint{});
        game.Stage->DrawSprite("LogoBanner", at.x, at.y, game.Layer("Banners"), {}, nullptr, 1, 1);
    } else {
        RenderBanners(game);
    }
    if (!redFire) return;
    const FireSettings& fire = game.Settings2->Ext<RespinBannerSettings>().redFire;
    DrawAtEdges(*game.Stage, "Fire", fire, FireScale(game, fire), redColor);
}

void Load(Game& game) {
    const Ref<CommonRender> render = game.Make<CommonRender>();
    render->exec = Render;
    game.MainUtility->CommonRender = render;
    Respins(*game.BonusUtility).framed = true;
}

const Module module{"RespinImplementations/FadeIn/MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw::QIM131
