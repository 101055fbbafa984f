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
namespace {

const PanelPoint& Required(const std::optional<PanelPoint>& point, std::string_view name, std::string_view tag) {
    if (!point) Fail("the settings have no {} (layout tag {}), where the respin frame draws", name, tag);
    return *point;
}

double FadeAlpha(Game& game, const RespinStage& respins) {
    const double limit = game.LYT.Number("FEATURE.RESPINS.FADE_LIMIT");
    return limit > 0 ? std::min(1.0, (game.Now() - respins.FadeTimer) / limit) : 1.0;
}

void DrawFrame(Game& game, RespinStage& respins) {
    GameStage& stage = *game.Stage;
    const Settings& settings = *game.Settings2;
    const PanelPoint& position = Required(settings.respinPosition, "respinPosition", "RESPIN_POSITION");
    const PanelPoint& pulse = Required(settings.respinPulse, "respinPulse", "RESPIN_PULSE");
    const PanelPoint& banner = Required(settings.respinBanner, "respinBanner", "RESPIN_BANNER");
    const PanelPoint& font = Required(settings.respinFont, "respinFont", "RESPIN_FONT");
    const double scaled = GetCrossbridgeScale(game);
    const bool awardedBanner = respins.ShowAwardedBanner && stage.SpriteExists("RespinsBanner");
    const auto sprite = [&](std::string_view name, const PanelPoint& at) {
        stage.DrawSprite(name, at.x, at.y, at.z.value_or(0), {}, nullptr, scaled, scaled);
    };

    Tint color;
    if (respins.RespinState == "intro") {
        stage.PlaySoundOnce("RespinIntro");
        const double alpha = FadeAlpha(game, respins);
        color = Surface::GenerateColor(alpha, 1, 1, 1);
        if (alpha >= 1) {
            respins.RespinState = "loop";
            respins.TotalRespins = RespinsAwarded(game);
        }
    } else if (respins.RespinState == "loop") {
        if (!stage.IsSoundPlaying("RespinLoop") && !game.RollupPlayer->IsCelebrating()) stage.PlaySound("RespinLoop");
        if (respins.TotalRespins > 0) {
            stage.DrawString("RespinFont", Cat(respins.TotalRespins), font.x, font.y, font.z.value_or(0), Align::Center, {}, scaled,
                             scaled);
            if (!awardedBanner) sprite(respins.TotalRespins == 1 ? "ReSpinMsg" : "ReSpinsMsg", banner);
        } else {
            sprite("LastReSpinMsg", banner);
        }
    } else if (respins.RespinState == "outro") {
        stage.StopSound("RespinLoop");
        stage.PlaySoundOnce("RespinOutro");
        const double alpha = FadeAlpha(game, respins);
        color = Surface::GenerateColor(1 - alpha, 1, 1, 1);
        if (alpha >= 1) respins.RespinState = "inactive";
    }
    if (respins.RespinMessage) {
        stage.DrawMovie("RespinPulse", pulse.x, pulse.y, pulse.z.value_or(0), scaled, scaled);
        if (stage.MovieIsDone("RespinPulse")) {
            respins.RespinMessage = false;
            respins.TotalRespins += RespinsAwarded(game);
        }
    }
    const host::Point scale = settings.scale ? settings.scale->For(game.StageName()) : host::Point{1, 1};
    stage.DrawSprite("RespinLoop", position.x, position.y, position.z.value_or(0), color, nullptr, scale.x, scale.y);
    if (!awardedBanner) return;
    if (RespinsAwarded(game) == 1) return sprite("RespinBanner", banner);
    stage.DrawString("BannerFont", Cat(RespinsAwarded(game)), 0, 0, font.z.value_or(0), Align::Center, {}, scaled, scaled);
    sprite("RespinsBanner", banner);
}

void Render(CommonRender& self) {
    Game& game = self.game;
    RenderPlatform(game);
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
    render->exec = Render;
    game.MainUtility->CommonRender = render;
}

const Module module{"RespinImplementations/FadeIn/MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
