// The real-money edition's meter panel: the host's lines under the "REELS" caption, and the free game's number without a
// total.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Position, tint and scale are the same for every string, so a caller tells its fields apart by
// font name, layer and alignment alone.
void Text(Game& game, std::string_view font, std::string_view text, int layer, Align alignment) {
    game.Slot->DrawString(font, text, 0, 0, layer, alignment, {}, 1, 1);
}

// Draws strings only, and ignores the postfix that picks caption fonts in the family's touch
// panel. The tablet shows the credits twice, in two fonts, from one formatted string.
void DrawTalvoPanel(PlatformUI& owner, std::string_view) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("UIBase") + 1;
    const std::string credits = game.MONETARY_FORMAT(self.Credits, true);
    Text(game, "depositValue", credits, layer, Align::VCenter);
    if (game.PLATFORM == "TABLET") Text(game, "creditValue", credits, layer, Align::VCenter);
    Text(game, "common_WinValue", game.MONETARY_FORMAT(self.Win, true), layer, Align::VCenter);
    Text(game, "common_BetValue", game.MONETARY_FORMAT(stage.GetBet(), true), layer, Align::VCenter);
    Text(game, "common_PerLineValue", self.BetOptionFormatter(stage.GetBetMultiplier(), self.CurrencyAbbrev), layer, Align::VCenter);
    Text(game, "common_LinesValue", std::to_string(game.Utility().GetNumberOfLines()), layer, Align::VCenter);
    // The main game ends here. The free game strings below go on layer 0, not on the layer above
    // "UIBase" that the meters use.
    if (!game.InBonus()) return;
    Text(game, "fg_Text", "InGame.FreeGamesLabel1", 0, Align::Center);
    Text(game, "fg_Curr", "Variables.RemainingGames", 0, Align::Center);
    Text(game, "fg_Of", "", 0, Align::Center);
    Text(game, "fg_Total", "", 0, Align::Center);
}

void Load(Game& game) {
    // Replaces the drawer outright, so nothing bound before it runs. The family's touch UIRender
    // assigns the same slot, and whichever loads last wins.
    game.Platform->UI->Ext<MobileUI>().DrawUserInterface = DrawTalvoPanel;
}

const Module module{"Platform/Mobile/Publisher/TALVO/UIRender", Load};

}  // namespace
}  // namespace rw
