// The older development platform's picture: the stage's coin prompts, a plain meter panel drawn by the stage, the help menu
// of shortcuts with the touch areas marked, the symbol names crossed at the symbols' own scale, and on a stage whose cells
// spin alone each cell's own stop.
#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/StopOverlay.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Over everything, the developer overlays' cells included.
constexpr int menuLayer = 7;

const std::vector<Prototype::Shortcut> helpRows{
    {"Show Debug Console Window", "C"},
    {"Show Detailed Reel Information", "G"},
    {"Switch Languages", "L"},
    {"Show Symbol Pays", "P"},
    {"Toggle Replay Mode", "Q"},
    {"Open Paytable", "S"},
    {"Coin In", "R"},
    {"Coin Out", "Ctrl-R"},
    {"Toggle Gaffe Menu", "Ctrl-G"},
    {"Skip Bonus", "0(zero)"},
    {"Switch Assets (prev)", "Left"},
    {"Switch Assets (next)", "Right"},
    {"Skip Current Spin", "TAB"},
    {"Show/Hide this menu", "F1"},
    {"Reload Settings & Layout", "F5"},
    {"Save Current Spin as Gaffe", "F6"},
    {"Refresh Assets", "F8"},
    {"Reload Game Scripts", "F9"},
    {"Reload Gaffes", "F12"},
    {"Spin/Slam", "Spacebar"},
    {"Slam Spins/Rollups", "Click Reel Area"},
    {"", ""},
    {"Set Bet Level 1", "1"},
    {"Set Bet Level 2", "2"},
    {"Set Bet Level 3", "3"},
    {"Set Bet Level 4", "4"},
    {"Set Bet Level 5", "5"},
    {"Set Bet Multiplier x1", "6"},
    {"Set Bet Multiplier x2", "7"},
    {"Set Bet Multiplier x3", "8"},
    {"Set Bet Multiplier x5", "9"},
    {"Set Bet Multiplier x10", "0"},
};

// The stage's prompt, until its timer runs out or the host reports its movie done; for a prompt without a movie that answer
// is the host's, so it may last a single frame.
bool DrawPrompt(Game& game, std::string_view asset) {
    GameStage& stage = *game.Stage;
    StageUtility& main = *game.MainUtility;
    const std::optional<PanelPoint>& place = ActiveSettings(game).coinPrompt;
    const double x = place ? place->x : 0, y = place ? place->y : 0;
    const int layer = game.Layer("CoinPrompt");
    if (stage.MovieExists(asset))
        stage.DrawMovie(asset, x, y, layer, 1, 1, {}, nullptr);
    else
        stage.DrawSprite(asset, x, y, layer, {}, nullptr, 1, 1);
    if (game.Now() < main.coinTimer && !stage.MovieIsDone(asset)) return false;
    main.coinTimer = 0;
    stage.RewindMovie(asset);
    return true;
}

void DrawCoinPrompt(PlatformUI& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    if (main.coinJustPutIn && DrawPrompt(game, "CoinIn")) {
        main.coinJustPutIn = false;
        game.Event->Trigger("CoinIn:End");
    }
    if (main.coinJustRemoved && DrawPrompt(game, "CoinOut")) main.coinJustRemoved = false;
}

// A meter's art and its amount, each where the settings place it; the replay mode colours the credits and the bet only.
void DrawMeterPanel(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    DrawRecords& records = parts.records;
    const int layer = parts.meterLayer.Of([&] { return game.Layer("MeterPanel"); });
    Tint color = Surface::GenerateColor(1, 1, 1, 1);
    if (host::Developer* const developer = game.host.developer; developer && developer->HasReplayManager() && developer->IsReplayMode()) {
        color = Surface::GenerateColor(1, 1, 1, 0);
        records.Text(stage, "Message", "REPLAY", settings.screen.width / 2, 10, layer, Align::Center);
    }
    const auto meter = [&](std::string_view sprite, const std::optional<PanelPoint>& art, const std::optional<PanelPoint>& display,
                           const Money& amount, MeterText& text, const Tint& tint) {
        if (art) records.Sprite(stage, sprite, art->x, art->y, layer);
        if (display) records.Text(stage, "Meter", text.Of(game, amount), display->x, display->y, layer, Align::Center, tint);
    };
    meter("CreditMeter", settings.creditMeter, settings.creditDisplay, parts.Credits, parts.CreditsText, color);
    meter("WinMeter", settings.winMeter, settings.winDisplay, parts.Win, parts.WinText, {});
    meter("BetMeter", settings.betMeter, settings.betDisplay, stage.GetBet(), parts.BetText, color);
}

// While the stage's help menu is open: the game dimmed, the shortcuts in two columns from the height of the first reel row,
// and the three touch areas tinted, each with what a press there does.
void DrawHelpMenu(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    SlotObject& slot = *game.Slot;
    GameStage& stage = *game.Stage;
    const double width = settings.screen.width;
    slot.DrawSprite("common_Dim", 0, 0, menuLayer, Surface::GenerateColor(0.75, 1, 1, 1), nullptr, width, settings.screen.height);
    const Tint white = Surface::GenerateColor(1, 1, 1, 1);
    const double x = width / 2 - 200;
    const auto row = [&](const Prototype::Shortcut& shortcut, double y) {
        stage.DrawString("Message", shortcut.label, x, y, menuLayer, Align::Left, white, 0.75, 0.8);
        stage.DrawString("Message", shortcut.key, x + 400, y, menuLayer, Align::Right, white, 0.75, 0.8);
    };
    row({"Shortcuts:", ""}, 0);
    double y = settings.Cell(1, 1).y;
    for (const Prototype::Shortcut& shortcut : self.Ext<OlderPrototypeUI>().HelpRows) row(shortcut, y), y += 20;

    const PrototypeSettings& touch = game.Platform->Settings->Ext<PrototypeSettings>();
    const double glass = game.host.GlassOffset;
    const struct {
        const Area& area;
        Tint tint;
        std::string_view label;
    } areas[] = {{touch.gaffeButton, Surface::GenerateColor(0.25, 1, 0, 0), "Press to Gaffe"},
                 {touch.creditButton, Surface::GenerateColor(0.25, 0, 1, 0), "Press to Coin In"},
                 {touch.spinButton, Surface::GenerateColor(0.25, 0, 0, 1), "Press to Spin"}};
    for (const auto& [area, tint, label] : areas) {
        slot.DrawSprite("SymbolTag", area.x, area.y - glass, menuLayer, tint, nullptr, area.width / 32, area.height / 32);
        stage.DrawString("Message", label, area.x + area.width / 2, area.y + area.height / 2 - glass, menuLayer, Align::Center, white, 1,
                         1);
    }
}

// The cross takes the symbols' own scale.
std::pair<double, double> GetCrossScale(PlatformUI& self) {
    const Settings& settings = ActiveSettings(self.game);
    return {settings.horizontalSymbolScale, settings.verticalSymbolScale};
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();
    parts.DrawCoinPrompt = DrawCoinPrompt;
    parts.DrawMeterPanel = DrawMeterPanel;
    parts.DrawHelpMenu = DrawHelpMenu;
    parts.GetCrossScale = GetCrossScale;
    // No idle flag until A first sets it, so that press rewinds nothing.
    parts.playIdleAnimation.reset();
    ui.Ext<OlderPrototypeUI>().HelpRows = helpRows;
    LoadIndependentStopOverlay<PrototypeUI, IndependentPrototypeUI>(game);
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
