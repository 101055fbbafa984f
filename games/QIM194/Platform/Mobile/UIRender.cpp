// On phones and tablets the bonus stage's three bezels cross-fade one into the next without a pause, one fade every
// BEZEL_FADE_DURATION seconds; the main stage keeps the bezel that it had. The bezel and its time carry over between bonuses.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "games/QIM194/QIM194.h"

namespace rw {

double BezelFadeAlpha(double t, double duration) {
    return duration > 0 ? t / duration : 1.0;
}

namespace {

void FadeBezels(PlatformUI& self) {
    Game& game = self.game;
    BezelFade& fade = self.Ext<BezelFade>();
    const double now = game.Now();
    const double t = now - fade.CurrentBezelTimer;
    const List<std::string>& names = fade.BezelNamesByIndex;
    const int next = fade.CurrentBezelIndex < names.size() ? fade.CurrentBezelIndex + 1 : 1;
    const int layer = game.Layer("Bezel");
    GameStage& stage = *game.Stage;
    stage.DrawSprite(names[fade.CurrentBezelIndex], 0, 0, layer, {}, nullptr, 1, 1);
    stage.DrawSprite(names[next], 0, 0, layer, Color{BezelFadeAlpha(t, fade.BezelFadeDuration), 1, 1, 1}, nullptr, 1, 1);
    if (t < fade.BezelFadeDuration) return;
    fade.CurrentBezelTimer = now;
    fade.CurrentBezelIndex = next;
}

void DrawBezel(PlatformUI& self) {
    BezelFade& fade = self.Ext<BezelFade>();
    if (self.game.StageName() == "Bonus") return fade.FadeBezels();
    fade.Game_DrawBezel(self);
}

void ReadFadeDuration(Game& game) {
    game.Platform->UI->Ext<BezelFade>().BezelFadeDuration = LayoutScenes(game).GetSceneFloat("PRESENTATION", "BEZEL_FADE_DURATION");
}

void OnRefreshLayout(Game& game, const EventArgs&) {
    ReadFadeDuration(game);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    BezelFade& fade = ui.Ext<BezelFade>();
    fade.Game_DrawBezel = mobile.DrawBezel.Get();
    fade.FadeBezels = FadeBezels;
    mobile.DrawBezel = DrawBezel;
    ReadFadeDuration(game);
    game.Event->Register("RefreshLayout", OnRefreshLayout);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
