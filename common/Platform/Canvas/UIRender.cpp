// The web canvas's drawing around the reels: background and bezel, the meter panel with its own labels, the buttons, the
// message lines in title case and the open dialog.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Formatting.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Draws the frame around the reels by filling the hooks of the platform's interface and of its
// canvas part. Render is the entry: it draws the background, the meter panel, the buttons, the
// message lines and last an open dialog. The parts call one another through the hooks, so a layer
// that replaces one of them is heeded by the others. They share the UIBase layer, which Render
// raises for the length of a dimmed frame. The feature overlays and the two dims are not part of
// Render and are drawn when something else calls them.
const Tint white = Surface::GenerateColor(1, 1, 1, 1);

CanvasUI& Parts(PlatformUI& self) {
    return self.Ext<CanvasUI>();
}

void Text(Game& game, std::string_view font, std::string_view text, int layer, Align alignment, const Tint& color = {}) {
    game.Slot->DrawString(font, text, 0, 0, layer, alignment, color, 1, 1);
}

// While the host dims the game the meter panel draws above the dim, for this frame.
void Render(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    CanvasUI& ui = Parts(self);
    // A copy of the layer's value, because the dimmed branch overwrites the entry and the last
    // line puts this one back.
    const Tree uiBase = game.LYT.Find("LAYERS.UIBase").Clone();
    if (self.GameIsDimmed) {
        // With Max at 100, for example, the panel and the dim both go to layer 99. The dim is
        // drawn first, so the order of the calls keeps the panel above it.
        const int raised = game.Layer("Max") - 1;
        game.LYT.Set("LAYERS.UIBase", raised);
        host::Scenes& scenes = LayoutScenes(game);
        // The dim is one pixel, scaled by the tag's size.
        game.Slot->DrawSprite("common_Dim", scenes.GetSceneX("GLOBAL_BG", "X"), scenes.GetSceneX("GLOBAL_BG", "Y"), raised,
                              Surface::GenerateColor(0.7, 0, 0, 0), nullptr, scenes.GetSceneWidth("GLOBAL_BG", "WIDTH"),
                              scenes.GetSceneHeight("GLOBAL_BG", "HEIGHT"));
    }
    self.DrawAppBackground();
    ui.DrawUserInterface();
    ui.DrawButtons();
    ui.DrawSystemMessages();
    if (self.ActiveDialog) self.ActiveDialog->Ext<DialogButtons>().Render();
    // Must be reached on each path, or the panel would stay raised in the next frame; an early
    // return above would break this.
    game.LYT.Set("LAYERS.UIBase", uiBase);
}

void DrawAppBackground(PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    // The override moves the background alone; the bezel keeps its own layer.
    game.Stage->DrawSprite("Background", 0, 0, layerOverride.value_or(game.Layer("Background")), {}, nullptr, 1, 1);
    game.Stage->DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void DrawButtons(PlatformUI& self) {
    Game& game = self.game;
    CanvasUI& ui = Parts(self);
    const bool dialog = static_cast<bool>(self.ActiveDialog);
    for (auto& [name, button] : ui.Buttons) {
        // An open dialog takes the pointer, so these buttons get no updates and would freeze in a
        // hover or pressed look. Hidden buttons are reset as well, since this precedes the
        // visibility test.
        if (dialog) button->StateAsset = button->Images.Up;
        if (!button->Visible || !button->StateAsset || button->StateAsset->empty()) continue;
        // The button's alpha fades sprite and label alike, which is how the level-up state fades
        // its OK buttons.
        const Tint color = Surface::GenerateColor(button->Alpha, 1, 1, 1);
        game.Slot->DrawSprite(*button->StateAsset, 0, 0, button->Layer, color, nullptr, 1, 1);
        if (button->Label) Text(game, *button->Label, "", button->Layer, Align::VCenter, color);
    }
    // CanvasButton fails on a missing name, so the Autoplay button must exist before the first
    // frame is drawn. Its two texts take UIBase and not the button's own layer, and so rise with
    // the panel while the game is dimmed.
    if (CanvasButton(game, "Autoplay").Visible) {
        Text(game, "common_AutoplayButton", "", game.Layer("UIBase"), Align::VCenter);
        Text(game, "common_AutoplayButton2", "", game.Layer("UIBase"), Align::VCenter);
    }
}

void DrawUserInterface(PlatformUI& self) {
    Game& game = self.game;
    CanvasUI& ui = Parts(self);
    const int layer = game.Layer("UIBase");
    GameStage& stage = *game.Stage;
    game.Slot->DrawSprite("common_MeterBG", 0, 0, layer, {}, nullptr, 1, 1);
    // Only the horizontal place follows the layout's LINES entry; the height is fixed.
    game.Slot->DrawSprite("common_Meters", game.host.scenes->GetSceneX("LINES", "X"), 54, layer, {}, nullptr, 1, 1);
    ui.DrawMetagame();
    Text(game, "common_CreditValue", game.MONETARY_FORMAT(ui.Credits), layer, Align::VCenter);
    Text(game, "common_CreditMeter", "CREDITS", layer, Align::Center);
    Text(game, "common_WinValue", ui.Win, layer, Align::Center);
    Text(game, "common_WinMeter", "WIN", layer, Align::Center);
    Text(game, "common_BetValue", game.MONETARY_FORMAT(stage.GetBet()), layer, Align::Center);
    Text(game, "common_TotalBetMeter", "BET", layer, Align::Center);
    // The formatter is a hook, so a game can show this value in another form than money without
    // replacing the whole panel.
    Text(game, "common_PerLineValue", ui.BetOptionFormatter(stage.GetBetMultiplier()), layer, Align::Center);
    Text(game, "common_LinesValue", std::to_string(game.Utility().GetNumberOfLines()), layer, Align::Center);
    // Load gives this hook no body, so it is tested before the call.
    if (ui.DrawFeatureMeters) ui.DrawFeatureMeters();
    Text(game, "common_LinesMeter", "LINES", layer, Align::Center);
    Text(game, "common_PerLineMeter", "PER LINE", layer, Align::Center);
    const std::string_view logo = game.PUBLISHER == "QEP" ? "common_QEPLogo" : game.PUBLISHER == "DURNA" ? "common_DurnaLogo" : "";
    // A publisher that matches neither name gets no logo.
    if (!logo.empty()) game.Slot->DrawSprite(logo, 1306, 874, layer, {}, nullptr, 1.4, 1.55);
}

// The canvas's meta-game is the stub, which has no meters: then nothing moves.
void DrawMetagame(PlatformUI& self) {
    Game& game = self.game;
    MetaGame& meta = *game.MetaGame;
    if (!meta.Game || !meta.Player) return;
    const MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    const int layer = game.Layer("XPMeter") + 1;
    const RollupPlayer& rollup = *game.RollupPlayer;
    // The sparkle runs during a roll-up and for less than one second after a slam: slammed at
    // 10.0, it still shows at 10.9 and is gone at 11.0. A meta-game whose IsLocked hook is unset
    // counts as unlocked.
    const bool sparkle = (game.RollupPlayer->IsRollingUp() || game.Now() - rollup.slamTime < 1.0) && !(meta.IsLocked && meta.IsLocked());
    const auto bar = [&](const MeterBar& meter, MetaGameMeter& record, std::string_view sprite) {
        // Rounded down to whole pixels: a bar 200 wide at 0.337 gives 67.4, so 67. The result is
        // the sprite's horizontal scale and also moves the sparkle to the end of the filled part.
        const double filled = std::floor(meter.width * record.XPLambda());
        game.Slot->DrawSprite(sprite, meter.x, meter.y, layer, {}, nullptr, filled, 1);
        if (sparkle)
            game.Slot->DrawMovie("common_XPSparkle", meter.x + settings.xpSparkle.x + filled, meter.y + settings.xpSparkle.y, layer,
                                 settings.xpSparkle.sx, settings.xpSparkle.sy);
    };
    bar(settings.gameXPMeter, *meta.Game, "common_GameMeterBar");
    bar(settings.playerXPMeter, *meta.Player, "common_PlayerMeterBar");
    game.Slot->DrawString("common_GameLevel", game.PUT_COMMAS(meta.Game->Level()), 906, 864, layer, Align::Center,
                          Surface::GenerateColor(1, 0.96, 0.82, 0.56), 1, 1);
    game.Slot->DrawString("common_PlayerLevel", game.PUT_COMMAS(meta.Player->Level()), 406, 864, layer, Align::Center,
                          Surface::GenerateColor(1, 0.69, 0.04, 0.04), 1, 1);
    if (meta.Game->AdvancedDuringThisAct()) game.Slot->DrawMovie("common_GameXPGlow", 0, 0, layer, 1, 1);
    if (meta.Player->AdvancedDuringThisAct()) game.Slot->DrawMovie("common_PlayerXPGlow", 0, 0, layer, 1, 1);
    // Called for all three movies in each frame that gets this far, whether or not they were
    // drawn.
    for (const std::string_view movie : {"common_XPSparkle", "common_GameXPGlow", "common_PlayerXPGlow"})
        RewindMovieCheck(*game.Slot, movie);
}

std::string GetTopFeatureText(PlatformUI&) {
    return "+ FEATURE";
}

std::string GetBottomFeatureText(PlatformUI& self) {
    const Money base = self.game.Stage->GetBaseBet();
    // A base bet of 1 reads "1 CREDIT", one of 30 "30 CREDITS".
    return Cat(base.ToText(), " CREDIT", base > 1 ? "S" : "");
}

void DrawSingleFeatureOverlay(PlatformUI& self, std::optional<int> at) {
    Game& game = self.game;
    const int layer = FeatureOverlayLayer(game, at);
    game.Slot->DrawSprite("common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    // With the feature off both halves are covered, as this overlay has a single text for the
    // whole button.
    if (!FeatureEnabled(game)) {
        game.Slot->DrawSprite("common_FeatureTopOff", 0, 0, layer, {}, nullptr, 1, 1);
        game.Slot->DrawSprite("common_FeatureBottomOff", 0, 0, layer, {}, nullptr, 1, 1);
    }
    // The text comes through the hook, so a game that replaces it changes the single and the
    // double overlay together.
    Text(game, "common_SingleFeatureText", Parts(self).GetTopFeatureText(), layer, Align::Center, white);
}

void DrawDoubleFeatureOverlay(PlatformUI& self, std::optional<int> at) {
    Game& game = self.game;
    const int layer = FeatureOverlayLayer(game, at);
    game.Slot->DrawSprite("common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    // Only the top half goes off here: the bottom one names the base bet, which does not depend on
    // the feature.
    if (!FeatureEnabled(game)) game.Slot->DrawSprite("common_FeatureTopOff", 0, 0, layer, {}, nullptr, 1, 1);
    Text(game, "common_FeatureTopText", Parts(self).GetTopFeatureText(), layer, Align::Center, white);
    Text(game, "common_FeatureBottomText", Parts(self).GetBottomFeatureText(), layer, Align::Center, white);
}

void DrawCreditOverlay(PlatformUI& self, std::optional<int> at) {
    Game& game = self.game;
    const int layer = FeatureOverlayLayer(game, at);
    game.Slot->DrawSprite("common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    // The base bet alone is named, so the feature's state is not asked.
    Text(game, "common_FeatureBottomText", Parts(self).GetBottomFeatureText(), layer, Align::Center, white);
}

void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    const Messages& messages = game.Utility().messages;
    const int layer = game.Layer("SystemText");
    // Title case is applied to the drawn text only; the stored messages keep their own spelling.
    game.Slot->DrawString("common_MsgAreaLeft", TitleCaseWords(game, messages.left.text), 0, 0, layer, Align::Left, messages.left.color, 1,
                          1);
    game.Slot->DrawString("common_MsgAreaCenter", TitleCaseWords(game, messages.center.text), 0, 0, layer, Align::Center,
                          messages.center.color, 1, 1);
    game.Slot->DrawString("common_MsgAreaRight", TitleCaseWords(game, messages.right.text), 0, 0, layer, Align::Right, messages.right.color,
                          1, 1);
    // The free-game counters belong to the bonus, and BonusUtility is read only past this test.
    if (!game.InBonus()) return;
    const int base = game.Layer("UIBase");
    const Tint cyan = Surface::GenerateColor(1, 0, 1, 1);
    game.Slot->DrawSprite("common_FreeGameLabel", 100, 30, base, {}, nullptr, 1, 1);
    // One layer above the label, so that the numbers are not hidden by it.
    game.Slot->DrawString("common_CurrentFreeGame", std::to_string(game.BonusUtility->totalFreeSpinsMeter), 255, 43, base + 1,
                          Align::Center, cyan, 1, 1);
    game.Slot->DrawString("common_TotalFreeGames", std::to_string(game.Stage->spinsPlayed()), 190, 43, base + 1, Align::Center, cyan, 1, 1);
}

// The canvas's dims: the shared dim stretched over the reel window, and over the whole game under pop-ups.
void DrawDim(Game& game, const Area& area, int layer) {
    const double width = game.Slot->GetSpriteWidth("common_Dim"), height = game.Slot->GetSpriteHeight("common_Dim");
    // A sprite without a size would make the scales below divide by zero, so nothing is drawn.
    if (width <= 0 || height <= 0) return;
    // The scales are the area's size over the sprite's: a 4 by 4 sprite over an 800 by 600 area is
    // drawn at 200 by 150.
    game.Slot->DrawSprite("common_Dim", area.x, area.y, layer, {}, nullptr, area.width / width, area.height / height);
}

void DrawDimOnReelArea(PlatformUI& self, int layer) {
    Game& game = self.game;
    // Read at each call, so the dim follows a reel window that a settings reload has changed.
    const Area& area = game.Platform->Settings->reelArea;
    DrawDim(game, area, layer);
}

void DrawDimOverlay(PlatformUI& self, int layer) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    DrawDim(game, {0, 0, settings.screen.width, settings.screen.height}, layer);
}

std::string MoneyText(PlatformUI& self, double value) {
    return self.game.MONETARY_FORMAT(value);
}

// Render calls the canvas hooks for the panel, buttons and messages without testing them, so they
// need a body before the first frame. A layer that wants its own version must assign it after this
// has run, or it is overwritten here.
void Load(Game& game) {
    PlatformUI& platformUI = *game.Platform->UI;
    platformUI.Render = Render;
    platformUI.DrawAppBackground = DrawAppBackground;
    platformUI.DrawDimOnReelArea = DrawDimOnReelArea;
    platformUI.DrawDimOverlay = DrawDimOverlay;
    CanvasUI& ui = Parts(platformUI);
    ui.DrawButtons = DrawButtons;
    ui.DrawUserInterface = DrawUserInterface;
    ui.DrawMetagame = DrawMetagame;
    ui.DrawSystemMessages = DrawSystemMessages;
    ui.GetTopFeatureText = GetTopFeatureText;
    ui.GetBottomFeatureText = GetBottomFeatureText;
    ui.DrawSingleFeatureOverlay = DrawSingleFeatureOverlay;
    ui.DrawDoubleFeatureOverlay = DrawDoubleFeatureOverlay;
    ui.DrawCreditOverlay = DrawCreditOverlay;
    ui.BetOptionFormatter = MoneyText;
}

const Module module{"Platform/Canvas/UIRender", Load};

}  // namespace
}  // namespace rw
