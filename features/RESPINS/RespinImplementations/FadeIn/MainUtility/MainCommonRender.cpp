// The respin frame in place of the banners: it fades in, shows the respins left, pulses on a retrigger and fades out.
#include "common/MainUtility/MainCommonRender.h"

#include <algorithm>

#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"
#include "host/Host.h"

namespace rw {

// Each frame Render shows one of three things: the respin frame on the main stage while the
// respins are not inactive, the phone's logo banner, or the banner manager's output. DrawFrame
// steps the phase before it draws, so the rendering itself carries the sequence from intro to loop
// and from outro to inactive. The roll-up's end and the spin state's end set the phases that start
// a fade, and FadeTimer ties them to the opacity worked out here. The act end waits for "loop", so
// the next respin depends on this render having run.
std::optional<double> RespinFadeOpacity(Game& game, const RespinStage& respins, double seconds) {
    const bool intro = respins.RespinState == "intro";
    if (!intro && respins.RespinState != "outro") return std::nullopt;
    // With a limit of 2 seconds and FadeTimer half a second ago, done is 0.25: opacity 0.25 in the
    // intro, 0.75 in the outro. The cap stops a late frame from passing 1, and a limit of zero or
    // less ends the fade at once instead of dividing by it.
    const double done = seconds > 0 ? std::min(1.0, (game.Now() - respins.FadeTimer) / seconds) : 1.0;
    return intro ? done : 1 - done;
}

std::optional<double> StepRespinPhase(Game& game, RespinStage& respins, double seconds) {
    GameStage& stage = *game.Stage;
    const std::optional<double> opacity = RespinFadeOpacity(game, respins, seconds);
    if (respins.RespinState == "intro") {
        stage.PlaySoundOnce("RespinIntro");
        if (*opacity >= 1) {
            respins.RespinState = "loop";
            // Assigned, not added, as a sequence begins here; DrawRespinPulse adds later awards.
            // Finish waits for "loop" before it takes one off, so the count is in place by then.
            respins.TotalRespins = RespinsAwarded(game);
        }
    } else if (respins.RespinState == "loop") {
        // A celebration blocks only a new start: a loop sound already playing is not stopped here.
        if (!stage.IsSoundPlaying("RespinLoop") && !game.RollupPlayer->IsCelebrating()) stage.PlaySound("RespinLoop");
    } else if (respins.RespinState == "outro") {
        stage.StopSound("RespinLoop");
        stage.PlaySoundOnce("RespinOutro");
        if (*opacity <= 0) respins.RespinState = "inactive";
    }
    // The frame that ends the outro still gets opacity 0, not the empty value for which DrawFrame
    // uses the default tint.
    return opacity;
}

void DrawRespinCount(Game& game, const RespinStage& respins, const PanelPoint& font, const PanelPoint& banner, double scale,
                     bool withMessage) {
    GameStage& stage = *game.Stage;
    const auto message = [&](std::string_view sprite) {
        stage.DrawSprite(sprite, banner.x, banner.y, banner.z.value_or(0), {}, nullptr, scale, scale);
    };
    // Finish takes one off as it moves to the next act, so zero already holds while the last
    // respin plays.
    if (respins.TotalRespins <= 0) return message("LastReSpinMsg");
    // The counts are texts: the scaled build grows the frame's sprites and movies only.
    stage.DrawString("RespinFont", Cat(respins.TotalRespins), font.x, font.y, font.z.value_or(0), Align::Center);
    if (withMessage) message(respins.TotalRespins == 1 ? "ReSpinMsg" : "ReSpinsMsg");
}

void DrawRespinPulse(Game& game, RespinStage& respins, const PanelPoint& at, double scale) {
    if (!respins.RespinMessage) return;
    GameStage& stage = *game.Stage;
    stage.DrawMovie("RespinPulse", at.x, at.y, at.z.value_or(0), scale, scale);
    if (!stage.MovieIsDone("RespinPulse")) return;
    // Clearing the flag in the same step adds the award once, though the finished movie stays
    // done: 2 left and 3 awarded make 5. OnSlam rewinds the movie for the next pulse.
    respins.RespinMessage = false;
    respins.TotalRespins += RespinsAwarded(game);
}

const PanelPoint& RequiredRespinPoint(const std::optional<PanelPoint>& point, std::string_view name, std::string_view tag) {
    if (!point) Fail("the settings have no {} (layout tag {}), where the respin frame draws", name, tag);
    return *point;
}

namespace {

void DrawFrame(Game& game, RespinStage& respins) {
    GameStage& stage = *game.Stage;
    const Settings& settings = *game.Settings2;
    const PanelPoint& position = RequiredRespinPoint(settings.respinPosition, "respinPosition", "RESPIN_POSITION");
    const PanelPoint& pulse = RequiredRespinPoint(settings.respinPulse, "respinPulse", "RESPIN_PULSE");
    const PanelPoint& banner = RequiredRespinPoint(settings.respinBanner, "respinBanner", "RESPIN_BANNER");
    const PanelPoint& font = RequiredRespinPoint(settings.respinFont, "respinFont", "RESPIN_FONT");
    const double scaled = GetCrossbridgeScale(game);
    const bool awardedBanner = respins.ShowAwardedBanner && stage.SpriteExists("RespinsBanner");

    // Read before the step, which may change the phase: the frame on which the intro ends draws no
    // count yet.
    const bool looping = respins.RespinState == "loop";
    const std::optional<double> opacity = StepRespinPhase(game, respins, game.LYT.Number("FEATURE.RESPINS.FADE_LIMIT"));
    if (looping) DrawRespinCount(game, respins, font, banner, scaled, !awardedBanner);
    DrawRespinPulse(game, respins, pulse, scaled);
    const Tint color = opacity ? Tint(Surface::GenerateColor(*opacity, 1, 1, 1)) : Tint();
    const host::Point scale = settings.scale ? settings.scale->For(game.StageName()) : host::Point{1, 1};
    stage.DrawSprite("RespinLoop", position.x, position.y, position.z.value_or(0), color, nullptr, scale.x, scale.y);
    if (!awardedBanner) return;
    const auto sprite = [&](std::string_view name) {
        stage.DrawSprite(name, banner.x, banner.y, banner.z.value_or(0), {}, nullptr, scaled, scaled);
    };
    if (RespinsAwarded(game) == 1) return sprite("RespinBanner");
    stage.DrawString("BannerFont", Cat(RespinsAwarded(game)), 0, 0, font.z.value_or(0), Align::Center);
    sprite("RespinsBanner");
}

void Render(CommonRender& self) {
    Game& game = self.game;
    RenderPlatform(game);
    // A true value is kept in the layout; otherwise the scene is asked again on the next frame.
    if (!game.LYT.IsTrue("LOGO_BANNER")) game.LYT.Set("LOGO_BANNER", LayoutScenes(game).GetSceneBool("LOGO_BANNER", "DRAW"));
    RespinStage& respins = Respins(game);
    // The bonus record has a phase too, but only the main stage draws the frame.
    if (!respins.Inactive() && game.StageName() == "Main") return DrawFrame(game, respins);
    if (game.OnPhone() && game.LYT.IsTrue("LOGO_BANNER")) {
        const PanelPoint at = game.Settings2->banner.value_or(PanelPoint{});
        const double scaled = GetCrossbridgeScale(game);
        game.Stage->DrawSprite("LogoBanner", at.x, at.y, game.Layer("Banners"), {}, nullptr, scaled, scaled);
        return;
    }
    game.BannerManager->Update();
    game.BannerManager->Draw();
}

void Load(Game& game) {
    const Ref<CommonRender> render = game.Make<CommonRender>();
    // The new object replaces the stage's render without calling the earlier one, so Render calls
    // RenderPlatform itself.
    render->exec = Render;
    game.MainUtility->CommonRender = render;
}

const Module module{"RespinImplementations/FadeIn/MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
