// The social publisher's spin button, experience bars with their levels, sparkles and glows, and its meter panel.
#include "common/Game.h"
#include "common/Library/Formatting.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "core/Numbers.h"

namespace rw {
namespace {

constexpr double SparkleSeconds = 1.0;

// Draws one bar; answers its length.
double DrawBar(Game& game, const MeterBar& bar, std::string_view sprite, double fraction, int layer) {
    const double length = Floor(bar.width * fraction);
    game.Slot->DrawSprite(sprite, bar.x, bar.y, layer, {}, nullptr, bar.imagewidth > 0 ? length / bar.imagewidth : 0, 1);
    return length;
}

void DrawLevel(Game& game, int level, std::string_view font, std::string_view label, double x, const Tint& color, int layer) {
    game.Slot->SetVarValue("PLAYER_LEVEL", game.PUT_COMMAS(level, std::nullopt, false));
    game.Slot->DrawString(font, "", x, 864, layer, Align::Center, color, 1, 1);
    game.Slot->DrawString(label, "", 0, 0, layer, Align::Center, {}, 1, 1);
}

void DrawMetagameDefault(PlatformUI& self) {
    Game& game = self.game;
    MetaGame& meta = *game.MetaGame;
    const MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    const int layer = game.Layer("XPMeter") + 1;
    const double gameLength = DrawBar(game, settings.gameXPMeter, "common_GameMeterBar", meta.Game->XPLambda(), layer);
    const double playerLength = DrawBar(game, settings.playerXPMeter, "common_PlayerMeterBar", meta.Player->XPLambda(), layer);
    RollupPlayer& rollup = *game.RollupPlayer;
    const bool locked = meta.IsLocked && meta.IsLocked();
    if ((rollup.IsRollingUp() || game.Now() - rollup.slamTime < SparkleSeconds) && !locked) {
        const Sparkle& sparkle = settings.xpSparkle;
        for (const auto& [bar, length] : {std::pair{&settings.gameXPMeter, gameLength}, {&settings.playerXPMeter, playerLength}})
            game.Slot->DrawMovie("common_XPSparkle", bar->x + sparkle.x + length, bar->y + sparkle.y, layer, sparkle.sx, sparkle.sy);
    }
    if (!game.OnPhone()) {
        game.Slot->DrawSprite("common_PlayerMeterBG", 0, 0, layer - 1, {}, nullptr, 1, 1);
        game.Slot->DrawSprite("common_GameMeterBG", 0, 0, layer - 1, {}, nullptr, 1, 1);
    }
    DrawLevel(game, meta.Game->Level(), "common_GameLevel", "common_GameLevelLabel", 906, Surface::GenerateColor(1, 1, 0, 0.84), layer);
    DrawLevel(game, meta.Player->Level(), "common_PlayerLevel", "common_PlayerLevelLabel", 406, Surface::GenerateColor(1, 0.68, 0.68, 0.68),
              layer);
    if (meta.Game->AdvancedDuringThisAct()) game.Slot->DrawMovie("common_GameXPGlow", 0, 0, layer, 1, 1);
    if (meta.Player->AdvancedDuringThisAct()) game.Slot->DrawMovie("common_PlayerXPGlow", 0, 0, layer, 1, 1);
    for (const std::string_view movie : {"common_XPSparkle", "common_GameXPGlow", "common_PlayerXPGlow"})
        if (game.Slot->MovieExists(movie) && game.Slot->MovieIsDone(movie)) game.Slot->RewindMovie(movie);
}

void Load(Game& game) {
    const bool tournament = game.MetaGame->Tournament.IsEnabled;
    InstallSpinButton(game, tournament);
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    // A tournament draws no bars; a game with its own overlay draws no panel.
    if (tournament)
        ui.DrawMetagame.Clear();
    else
        ui.DrawMetagame = DrawMetagameDefault;
    if (tournament)
        ui.DrawUserInterface = ui.DrawUserInterfaceTournament;
    else if (!game.Slot->SpriteExists("CUSTOM_UI_OVERLAY"))
        ui.DrawUserInterface = ui.DrawUserInterfaceDefault;
    else
        ui.DrawUserInterface.Clear();
}

const Module module{"Platform/Mobile/Publisher/VRX/UIRender", Load};

}  // namespace
}  // namespace rw
