// The social publisher's spin button, experience bars with their levels, sparkles and glows, and its meter panel.
#include "common/Game.h"
#include "common/Library/Formatting.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void DrawMetagameDefault(PlatformUI& self) {
    Game& game = self.game;
    MetaGame& meta = *game.MetaGame;
    DrawExperienceBars(game);
    DrawExperienceLevels(game, true);
    const int layer = game.Layer("XPMeter") + 1;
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
