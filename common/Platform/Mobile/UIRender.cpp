// The phone's and tablet's drawing around the reels, every frame: background and bezel, the publisher's spin button, the
// meter panel, the message lines, the game's own additions, the envelopes of transition movies, the developer overlays and
// the progressive meters. Font tags and most sprites are drawn at (0, 0): the layout places them.
#include "common/Game.h"
#include "common/Library/Formatting.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/PlainInterface.h"
#include "common/Platform/Mobile/SideBanners.h"
#include "common/Platform/Mobile/StopList.h"
#include "common/Platform/StopOverlay.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Numbers.h"
#include "host/Host.h"

namespace rw {

std::vector<MobileInput::Shortcut> MobileShortcutRows() {
    return {{"Show/Hide this menu", "F1"}, {"Show Symbol Names & Stops", "G"}, {"Skip Bonus", "0(zero)"},
            {"Skip Current Spin", "TAB"},  {"Reload Settings & Layout", "F5"}, {"Refresh Assets", "F8"},
            {"Reload Gaffes", "F12"},      {"Toggle Progressives", "J"}};
}

// A host without a control object counts as having the feature off. The bet message's choice of
// key rests on this too.
bool FeatureEnabled(Game& game) {
    return game.host.control && game.host.control->IsFeatureEnabled();
}

// An explicit layer wins. Otherwise UIBase is looked up at the time of the call, so an overlay
// follows a base layer that has been raised for the frame.
int FeatureOverlayLayer(Game& game, std::optional<int> layer) {
    return layer.value_or(game.Layer("UIBase"));
}

void DrawTabletSideBanners(Game& game) {
    if (game.OnPhone()) return;
    const int layer = game.Layer("SideBanner");
    for (const std::string_view sprite : {"WaysLeft", "WaysRight"}) game.Stage->DrawSprite(sprite, 0, 0, layer, {}, nullptr, 1, 1, {});
}

// Takes the texts and colors afresh from the stage's messages on each call, so a changed message
// appears with the next frame drawn.
void DrawMessageLines(Game& game) {
    const Messages& messages = game.Utility().messages;
    const int layer = game.Layer("SystemText");
    game.Slot->DrawString("common_MsgAreaLeft", messages.left.text, 0, 0, layer, Align::Left, messages.left.color, 1, 1);
    game.Slot->DrawString("common_MsgAreaCenter", messages.center.text, 0, 0, layer, Align::Center, messages.center.color, 1, 1);
    game.Slot->DrawString("common_MsgAreaRight", messages.right.text, 0, 0, layer, Align::Right, messages.right.color, 1, 1);
}

// Sets the widget on every call, hiding it as well as showing it, and returns the result so that
// DrawSystemMessages can give the logo the opposite state.
bool ShowFreeSpinsIndicator(Game& game) {
    bool shown = false;
    // During a transition the indicator appears only once a bonus spin has been played: on the way
    // in, with 0 spins, it stays hidden, while a transition after the first spin keeps it. Even
    // then the layout's flag must be set.
    if (game.InBonus() && (!game.TransitionPlaying || game.Stage->spinsPlayed() > 0))
        shown = game.LYT.IsSet("PRESENTATION.SHOW_FREE_GAMES_WIDGET");
    game.Slot->ShowWidget("FreeSpinsIndicator", shown);
    return shown;
}

namespace {

// How long the sparkles stay after the roll-up's slamTime, once it no longer counts.
constexpr double SparkleSeconds = 1.0;

// Draws one bar; answers its length.
double DrawBar(Game& game, const MeterBar& bar, std::string_view sprite, double fraction, int layer) {
    // The length is cut to whole pixels: a bar 250 wide at 0.33 gives 82.5 and so 82. The sprite
    // is scaled by length over image width, so an image 100 wide is drawn at 0.82.
    const double length = Floor(bar.width * fraction);
    // The test keeps an image width of 0 from being divided by; such a bar is drawn at scale 0,
    // yet its length is still returned for the sparkle.
    game.Slot->DrawSprite(sprite, bar.x, bar.y, layer, {}, nullptr, bar.imagewidth > 0 ? length / bar.imagewidth : 0, 1);
    return length;
}

}  // namespace

// Draws the game's and the player's bars and keeps their lengths, since the sparkles ride on the
// filled ends. ReadMeterBars must have filled the settings used here.
void DrawExperienceBars(Game& game) {
    MetaGame& meta = *game.MetaGame;
    const MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    const int layer = game.Layer("XPMeter") + 1;
    const double gameLength = DrawBar(game, settings.gameXPMeter, "common_GameMeterBar", meta.Game->XPLambda(), layer);
    const double playerLength = DrawBar(game, settings.playerXPMeter, "common_PlayerMeterBar", meta.Player->XPLambda(), layer);
    RollupPlayer& rollup = *game.RollupPlayer;
    // The lock is an optional slot, and without one the bars count as unlocked. A lock suppresses
    // the sparkles only; the bars are still drawn.
    const bool locked = meta.IsLocked && meta.IsLocked();
    if ((rollup.IsRollingUp() || game.Now() - rollup.slamTime < SparkleSeconds) && !locked) {
        const Sparkle& sparkle = settings.xpSparkle;
        // A bar at x 100 with length 82 and a sparkle offset of -5 puts its sparkle at 177.
        for (const auto& [bar, length] : {std::pair{&settings.gameXPMeter, gameLength}, {&settings.playerXPMeter, playerLength}})
            game.Slot->DrawMovie("common_XPSparkle", bar->x + sparkle.x + length, bar->y + sparkle.y, layer, sparkle.sx, sparkle.sy);
    }
    // The backgrounds are drawn last but one layer lower than the bars, so it is the layer number
    // and not the call order that sets them apart.
    if (!game.OnPhone()) {
        game.Slot->DrawSprite("common_PlayerMeterBG", 0, 0, layer - 1, {}, nullptr, 1, 1);
        game.Slot->DrawSprite("common_GameMeterBG", 0, 0, layer - 1, {}, nullptr, 1, 1);
    }
}

namespace {

// Unlike most text here, the number is placed by the code, at the given x and a fixed y. The
// variable PLAYER_LEVEL is set whether or not withText asks for the number in the string, and it
// must be set before the two draws.
void DrawExperienceLevel(Game& game, int level, std::string_view font, std::string_view label, double x, const Tint& color, bool withText) {
    const int layer = game.Layer("XPMeter") + 1;
    const std::string text = game.PUT_COMMAS(level, std::nullopt, false);
    game.Slot->SetVarValue("PLAYER_LEVEL", text);
    game.Slot->DrawString(font, withText ? text : "", x, 864, layer, Align::Center, color, 1, 1);
    game.Slot->DrawString(label, "", 0, 0, layer, Align::Center, {}, 1, 1);
}

}  // namespace

void DrawExperienceLevels(Game& game, bool withText) {
    MetaGame& meta = *game.MetaGame;
    // Both calls write the same variable, so each level's strings are drawn right after its own
    // value is set, and the player's level is the one left behind.
    DrawExperienceLevel(game, meta.Game->Level(), "common_GameLevel", "common_GameLevelLabel", 906, Surface::GenerateColor(1, 1, 0, 0.84),
                        withText);
    DrawExperienceLevel(game, meta.Player->Level(), "common_PlayerLevel", "common_PlayerLevelLabel", 406,
                        Surface::GenerateColor(1, 0.68, 0.68, 0.68), withText);
}

// Dims the game at two layers below Max and lifts UIBase to that same layer, so that what is drawn
// on UIBase afterwards is not left under the dim: with Max at 20 both are at 18. UIBase is not put
// back here; the caller must save it beforehand and restore it, as RenderPlainInterface does.
void DrawDimUnderInterface(Game& game) {
    const int layer = game.Layer("Max") - 2;
    game.LYT.Set("LAYERS.UIBase", layer);
    host::Scenes& scenes = LayoutScenes(game);
    const double width = scenes.GetSceneWidth("GLOBAL_BG", "WIDTH"), height = scenes.GetSceneHeight("GLOBAL_BG", "HEIGHT");
    const double spriteWidth = game.Slot->GetSpriteWidth("common_Dim"), spriteHeight = game.Slot->GetSpriteHeight("common_Dim");
    // The sprite is stretched over GLOBAL_BG: an area 1280 wide and a sprite 64 wide give a scale
    // of 20. A sprite that reports no size keeps scale 1, which avoids a division by 0.
    game.Slot->DrawSprite("common_Dim", scenes.GetSceneX("GLOBAL_BG", "X"), scenes.GetSceneY("GLOBAL_BG", "Y"), layer,
                          Surface::GenerateColor(0.7, 0, 0, 0), nullptr, spriteWidth > 0 ? width / spriteWidth : 1,
                          spriteHeight > 0 ? height / spriteHeight : 1);
}

// A shorter frame than Render: it leaves out the customized interface, the symbol names and the
// progressive meters, and the caller chooses the envelopes' layer.
void RenderPlainInterface(PlatformUI& owner, int envelopeLayer) {
    Game& game = owner.game;
    MobileUI& ui = owner.Ext<MobileUI>();
    // Saved before the dim, which changes it. Taken later, the raised layer would be what the last
    // line restores, and it would stay raised in the frames after.
    const Tree uiBase = game.LYT.Find("LAYERS.UIBase");
    if (game.OnPhone() && owner.GameIsDimmed) DrawDimUnderInterface(game);
    owner.DrawAppBackground();
    ui.DrawBezel();
    ui.DrawSpinButton();
    ui.DrawUserInterface(game.OnPhone() ? "PHONE" : "");
    ui.DrawSystemMessages();
    if (ui.TransitionEnvelope == "TRUE" && ui.ShouldDrawTransitionEnvelopes()) {
        game.Slot->DrawSprite("common_leftMovieEnvelope", 0, 0, envelopeLayer, {}, nullptr, 1, 1);
        game.Slot->DrawSprite("common_rightMovieEnvelope", 0, 0, envelopeLayer, {}, nullptr, 1, 1);
    }
    game.LYT.Set("LAYERS.UIBase", uiBase);
}

// Uses the same place and scale as DrawPartnerLogo, which knows one publisher more. For a
// publisher not named here nothing is drawn.
void DrawQepOrDurnaLogo(PlatformUI& owner, int layer) {
    Game& game = owner.game;
    const std::string_view logo = game.PUBLISHER == "QEP" ? "common_QEPLogo" : game.PUBLISHER == "DURNA" ? "common_DurnaLogo" : "";
    if (!logo.empty()) game.Slot->DrawSprite(logo, 1306, 874, layer, {}, nullptr, 1.4, 1.55);
}

// Follows DrawRollupPopup step for step, but gives each element a widget tag of its own for the
// pick.
void DrawPickRollupPopup(PlatformUI& owner) {
    Game& game = owner.game;
    SlotObject& slot = *game.Slot;
    const int layer = game.Layer("RollupPop");
    const Tint color = Surface::GenerateColor(game.RollupPlayer->GetAlpha(), 1, 1, 1);
    // The intro movie plays until it is done and the box then takes its place. The roll-up's alpha
    // fades the box and the text but not the movie; the text is drawn in both phases, one layer
    // higher.
    if (!slot.MovieIsDone("common_RollupPopupIntro"))
        slot.DrawMovie("common_RollupPopupIntro", 0, 0, layer, 1, 1, {}, nullptr, {.widgetTag = "ROLLUP_POPUP_INTRO_PICK"});
    else
        slot.DrawSprite("common_RollupPopupBox", 0, 0, layer, color, nullptr, 1, 1, {.widgetTag = "ROLLUP_POPUP_BOX_PICK"});
    slot.DrawString("common_RollupPop", owner.Ext<MobileUI>().Win, 0, 0, layer + 1, Align::Center, color, 1, 1, "ROLLUP_POPUP_TEXT_PICK");
}

namespace {

// The developer overlays' layer.
constexpr int overlayLayer = 6;
const Tint white = Surface::GenerateColor(1, 1, 1, 1);

MobileUI& Parts(PlatformUI& self) {
    return self.Ext<MobileUI>();
}

// The parts are called through their slots, so whatever a publisher or a game has bound is what
// gets drawn. The layer argument is not used.
void Render(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    MobileUI& ui = Parts(self);
    // Taken before the first part is drawn, as any of the parts up to the envelopes may raise it.
    const Tree uiBase = game.LYT.Find("LAYERS.UIBase");
    ui.DrawDimmedGame();
    const std::string_view postfix = game.OnPhone() ? "PHONE" : "";
    self.DrawAppBackground();
    ui.DrawBezel();
    ui.DrawSpinButton();
    ui.DrawUserInterface(postfix);
    ui.DrawSystemMessages();
    self.DrawCustomizedUI();
    ui.DrawTransitionEnvelopes();
    // Games raise the base layer for a frame; it goes back here.
    game.LYT.Set("LAYERS.UIBase", uiBase);
    // The symbol names and the progressive meters come after the base layer is restored, so a
    // raise made for the interface does not carry over to them.
    if (game.Utility().flags.symbols) ui.DrawSymbolNames();
    ui.DrawProgressiveMeters();
}

// Applies to the phone only, and lies at Max - 1, one above the layer DrawDimUnderInterface uses.
// It leaves UIBase alone.
void DrawDimmedGame(PlatformUI& self) {
    Game& game = self.game;
    if (self.GameIsDimmed && game.OnPhone()) self.DrawDimOverlay(game.Layer("Max") - 1);
}

void DrawProgressiveMeters(PlatformUI& owner) {
    Game& game = owner.game;
    // Both are needed: the flag may be on in a game that has no helper object.
    if (game.PROGRESSIVE_ENABLED && game.ProgressiveHelper) game.ProgressiveHelper->DrawProgressives();
}

// On a tablet the stage's own background is drawn untinted. On the phone the layout decides for
// each stage: with USETHIS set the stage's background is used with the tag's color, otherwise the
// shared common_GameBG from the slot object.
void DrawAppBackground(PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    MobileUI& ui = Parts(self);
    std::string asset = ui.GetBackgroundAsset();
    Surface* surface = game.Stage.get();
    Tint color;
    if (game.OnPhone()) {
        const std::string tag = ui.GetBackgroundTag();
        host::Scenes& scenes = LayoutScenes(game);
        if (scenes.GetSceneBool(tag, "USETHIS")) {
            const Tree table = scenes.GetTagAsTable(tag);
            // COLOR is optional; without a table each part falls back to 1, which leaves the
            // picture untinted and opaque.
            const bool listed = table.Find("COLOR").IsTable();
            const auto part = [&](int index) {
                const List<Tree>& rgba = table.Items("COLOR");
                // The list counts from 1 and holds parts from 0 to 255. A short list is allowed:
                // 255, 128, 0 gives 1, about 0.5 and 0, and the absent fourth part, the alpha,
                // becomes 1.
                return listed && rgba.size() >= index ? rgba[index].Number() / 255 : 1.0;
            };
            // The layout lists red, green, blue, alpha, while GenerateColor takes the alpha first,
            // hence the order of the indices.
            color = Surface::GenerateColor(part(4), part(1), part(2), part(3));
        } else {
            asset = "common_GameBG";
            surface = game.Slot.get();
        }
    }
    const int layer = layerOverride.value_or(game.Layer("Background"));
    // A movie of that name is preferred to a sprite. The tint is handed to the sprite only.
    if (game.Stage->MovieExists(asset))
        surface->DrawMovie(asset, 0, 0, layer, 1, 1);
    else
        surface->DrawSprite(asset, 0, 0, layer, color, nullptr, 1, 1);
    ui.DrawAppBackgroundOverlay();
}

// Only production builds carry the overlay; whether this one does is decided once.
void DrawAppBackgroundOverlay(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    if (!self.appOverlay) self.appOverlay = game.Slot->SpriteExists("VRC_UI_OVERLAY");
    if (!*self.appOverlay) return;
    const int layer = game.Layer("Max") - 1;
    game.Slot->DrawSprite("VRC_UI_OVERLAY", 0, 0, layer, {}, nullptr, 1, 1);
    // Looked up on each call, unlike the first sprite, and reached only where that one exists.
    if (game.Slot->SpriteExists("CUSTOM_UI_OVERLAY")) game.Slot->DrawSprite("CUSTOM_UI_OVERLAY", 0, 0, layer, {}, nullptr, 1, 1);
}

std::string GetBackgroundAsset(PlatformUI&) {
    return "Background";
}

// The tag depends on the stage, for example "GAME_BG.Main" in the main stage, so each stage can
// have its own choice and color.
std::string GetBackgroundTag(PlatformUI& owner) {
    return Cat("GAME_BG.", owner.game.StageName());
}

void DrawBezel(PlatformUI& owner) {
    Game& game = owner.game;
    if (game.Stage->MovieExists("Bezel"))
        game.Stage->DrawMovie("Bezel", 0, 0, game.Layer("Bezel"), 1, 1);
    else
        game.Stage->DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Text(Game& game, std::string_view font, std::string_view text, int layer, Align alignment, const Tint& color = {}) {
    game.Slot->DrawString(font, text, 0, 0, layer, alignment, color, 1, 1);
}

// Spreads the panel over three layers: the background, the meters, and the texts one above the
// meters. The postfix picks the phone's label fonts; the fonts of the values are the same on both
// devices.
void DrawUserInterfaceDefault(PlatformUI& owner, std::string_view postfix) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    PlatformUI& platformUI = *game.Platform->UI;
    int background = game.Layer("UIBase"), meters = background;
    // With the bet widget up, the meters and their texts move to the dim's layer so that they stay
    // readable, and the dim is drawn before them. With UIBase at 10 and BetWidgetDim at 30, the
    // meters are at 30 and the texts at 31, while the background stays where it was.
    if (platformUI.BetWidgetUp) {
        meters = game.Layer("BetWidgetDim");
        platformUI.DrawDimOverlay(meters);
    }
    if (game.OnPhone()) background = game.Layer("XPMeter");
    game.Slot->DrawSprite("common_MeterBG", 0, 0, background, {}, nullptr, 1, 1);
    // On the phone, bound feature meters replace this sprite; they are drawn further down, after
    // the values. A tablet draws both.
    if (!(game.OnPhone() && self.DrawFeatureMeters))
        game.Slot->DrawSprite("common_Meters", game.host.scenes->GetSceneX("LINES", "X"), 54, meters, {}, nullptr, 1, 1);
    self.DrawMetagame();
    const int texts = meters + 1;
    // Fetched through the slot once for the whole panel, so a publisher can change the values
    // without drawing the panel anew.
    const MeterPanelValues values = self.GetPanelValues();
    Text(game, "common_CreditValue", values.credits, texts, Align::VCenter);
    Text(game, Cat("common_CreditMeter", postfix), "MeterPanel.CreditsLabel", texts, Align::Center);
    Text(game, "common_WinValue", values.win, texts, Align::VCenter);
    Text(game, Cat("common_WinMeter", postfix), "MeterPanel.WinLabel", texts, Align::Center);
    Text(game, "common_BetValue", values.bet, texts, Align::VCenter);
    Text(game, Cat("common_TotalBetMeter", postfix), "MeterPanel.BetLabel", texts, Align::Center);
    Text(game, "common_PerLineValue", values.perLine, texts, Align::VCenter);
    Text(game, "common_LinesValue", std::to_string(game.Utility().GetNumberOfLines()), texts, Align::VCenter);
    if (self.DrawFeatureMeters) self.DrawFeatureMeters(meters);
    // The tag does double duty: with the postfix it names the font, without it it is the text key.
    // Changing LinesTag or PerLineTag therefore needs both a font and a text of that name.
    Text(game, Cat(self.LinesTag, postfix), self.LinesTag, texts, Align::Center);
    Text(game, Cat(self.PerLineTag, postfix), self.PerLineTag, texts, Align::Center);
    // Drawn on the background's layer, so it does not rise with the meters when the bet widget is
    // up.
    self.DrawPartnerLogo(background);
    if (game.Autoplay->SpinsRemaining > 0)
        Text(game, "autoplay_SpinsValue", std::to_string(game.Autoplay->SpinsRemaining), texts, Align::VCenter);
    if (game.RollupPlayer->drawRollupPopUp) self.DrawRollupPopup();
}

// The credits are those the meter shows, which can lag behind the stage's real credits while a
// roll-up counts, so they must not be used to work out a balance. The win is already text. The
// amount per line is the bet multiplier passed through BetOptionFormatter, so its form follows
// whatever formatter is bound.
MeterPanelValues GetPanelValues(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    GameStage& stage = *game.Stage;
    return {.credits = game.MONETARY_FORMAT(self.Credits),
            .win = self.Win,
            .bet = MobileMoney(game, game.Utility().GetBet()),
            .perLine = self.BetOptionFormatter(stage.GetBetMultiplier(), self.CurrencyAbbrev)};
}

// Takes the place of the default panel where a publisher binds it. The score is the credits value
// formatted without a currency, and the rank and the spin limit come from the tournament's state.
void DrawUserInterfaceTournament(PlatformUI& owner, std::string_view postfix) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const int base = game.Layer("UIBase");
    Text(game, "tournament_WinValue", self.GetTournamentWin(), base + 1, Align::VCenter);
    Text(game, "tournament_ScoreValue", HostMoneyText(game, self.Credits, ""), base + 1, Align::VCenter);
    const MetaGame::TournamentState& tournament = game.MetaGame->Tournament;
    Text(game, "tournament_RankValue", std::to_string(tournament.Rank), base + 1, Align::VCenter);
    // A limit of 0 or less counts as no limit and is not shown, and no stage but the main one
    // shows it.
    if (tournament.MaxSpins > 0 && game.StageName() == "Main")
        Text(game, "tournament_MaxSpinsValue", std::to_string(tournament.MaxSpins), base + 1, Align::VCenter);
    for (const std::string_view label : {"tournament_WinMeter", "tournament_ScoreMeter", "tournament_RankMeter"})
        Text(game, Cat(label, postfix), "", base + 1, Align::Center);
    // Drawn after the texts but one layer lower, so the sprite's place under them depends on the
    // layer numbers.
    game.Slot->DrawSprite("tournament_Meters", game.host.scenes->GetSceneX("LINES", "X"), 54, base, {}, nullptr, 1, 1);
    Text(game, Cat("tournament_BetInfo", postfix), "", base, Align::Center);
}

std::string GetTournamentWin(PlatformUI& owner) {
    return owner.Ext<MobileUI>().Win;
}

// An unlisted publisher has an empty name here and gets no logo. Position and scale are fixed in
// code and not taken from the layout.
void DrawPartnerLogo(PlatformUI& owner, int layer) {
    Game& game = owner.game;
    const std::string_view logo = game.PUBLISHER == "QEP"     ? "common_QEPLogo"
                                  : game.PUBLISHER == "DURNA" ? "common_DurnaLogo"
                                  : game.PUBLISHER == "NWQ"   ? "common_NWQLogo"
                                                              : "";
    if (!logo.empty()) game.Slot->DrawSprite(logo, 1306, 874, layer, {}, nullptr, 1.4, 1.55);
}

// DrawUserInterfaceDefault calls this only while the roll-up player asks for the popup. The intro
// movie gives way to the box once it is done, and the alpha fades the box and the amount together.
void DrawRollupPopup(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const int layer = game.Layer("RollupPop");
    const Tint color = Surface::GenerateColor(game.RollupPlayer->GetAlpha(), 1, 1, 1);
    if (!game.Slot->MovieIsDone("common_RollupPopupIntro"))
        game.Slot->DrawMovie("common_RollupPopupIntro", 0, 0, layer, 1, 1);
    else
        game.Slot->DrawSprite("common_RollupPopupBox", 0, 0, layer, color, nullptr, 1, 1);
    Text(game, "common_RollupPop", self.Win, layer + 1, Align::Center, color);
}

std::string GetTopFeatureText(PlatformUI&) {
    return "MeterPanel.ExtraFeature";
}

std::string GetBottomFeatureText(PlatformUI& owner) {
    Game& game = owner.game;
    // The key returned below needs this variable, so the text should be fetched right before it is
    // drawn, as the overlays do.
    game.Slot->SetVarValue("BET_CREDITS", game.Stage->GetBaseBet().ToText());
    return "MeterPanel.NumberCredits";
}

// The frame and the text are drawn in either state. When the host has the feature off, two further
// sprites mark it as off, after the frame and on the same layer.
void DrawSingleFeatureOverlay(PlatformUI& owner, std::optional<int> at) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const int layer = FeatureOverlayLayer(game, at);
    game.Slot->DrawSprite("common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    if (!FeatureEnabled(game)) {
        game.Slot->DrawSprite("common_FeatureTopOff", 0, 0, layer, {}, nullptr, 1, 1);
        game.Slot->DrawSprite("common_SingleFeatureOff", 0, 0, layer, {}, nullptr, 1, 1);
    }
    Text(game, "common_SingleFeatureText", self.GetTopFeatureText(), layer, Align::Center, white);
}

// Only the top half has an off state, since only the feature can be switched off; the bottom half
// shows the credits of the base bet. The phone has a frame of its own for the double form.
void DrawDoubleFeatureOverlay(PlatformUI& owner, std::optional<int> at) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const int layer = FeatureOverlayLayer(game, at);
    game.Slot->DrawSprite(game.OnPhone() ? "double_FeatureOverlay" : "common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    if (!FeatureEnabled(game)) game.Slot->DrawSprite("common_FeatureTopOff", 0, 0, layer, {}, nullptr, 1, 1);
    Text(game, "common_FeatureTopText", self.GetTopFeatureText(), layer, Align::Center, white);
    Text(game, "common_FeatureBottomText", self.GetBottomFeatureText(), layer, Align::Center, white);
}

// Puts the credits text into the single overlay's font. It does not ask whether the feature is on,
// because it shows only the bet.
void DrawCreditOverlay(PlatformUI& owner, std::optional<int> at) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const int layer = FeatureOverlayLayer(game, at);
    game.Slot->DrawSprite("common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    Text(game, "common_SingleFeatureText", self.GetBottomFeatureText(), layer, Align::Center, white);
}

void DrawSystemMessages(PlatformUI& owner) {
    Game& game = owner.game;
    DrawMessageLines(game);
    // The logo and the free spins indicator exclude each other: each call shows one and hides the
    // other.
    game.Slot->ShowWidget("Logo", !ShowFreeSpinsIndicator(game));
}

// The evaluated name exists only once the stage has a result.
std::optional<std::string> EvaluatedName(Game& game, int reel, int segment) {
    const auto results = game.GameResults.find(game.StageName());
    if (results == game.GameResults.end()) return std::nullopt;
    const int act = game.Utility().CurrentAct;
    // Acts count from 1, so an act of 0 or one past the end has no result to name.
    if (act < 1 || act > results->second.acts.size()) return std::nullopt;
    return game.Stage->GetSymbolName(game.Stage->GetReelPicture(act, reel, segment));
}

// Compares what is on the reels with what the result holds. Each cell shows the visible symbol's
// name and, 25 lower in grey, the evaluated one; where the two differ an X sprite marks the cell.
// Before there is a result only the visible name is drawn.
void DrawSymbolNames(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const Settings& settings = ActiveSettings(game);
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            const std::string shown = game.Stage->GetSymbolName(visible[reel][segment]);
            const std::optional<std::string> evaluated = EvaluatedName(game, reel, segment);
            if (evaluated && shown != *evaluated)
                game.Slot->DrawSprite("X", cell.x, cell.y, overlayLayer, {}, nullptr, settings.horizontalSymbolScale,
                                      settings.verticalSymbolScale);
            game.Slot->DrawString("common_MenuText", shown, cell.x, cell.y, overlayLayer, Align::Left, {}, 1, 1);
            if (evaluated)
                game.Slot->DrawString("common_MenuText", *evaluated, cell.x, cell.y + 25, overlayLayer, Align::Left,
                                      Surface::GenerateColor(1, .5, .5, .5), 1, 1);
        }
    self.DrawStopIndices();
}

// Refreshes the stop list first because GetStopIndex reads the kept stops without checking them
// against the current act.
void DrawStopIndices(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    RefreshStopList(owner);
    const Settings& settings = ActiveSettings(game);
    const int reels = game.Stage->GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) {
        const int segments = game.Stage->GetSegmentCount(reel);
        for (int segment = 1; segment <= segments; ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            // The indices are aligned right at the symbol's right edge, opposite the names at the
            // left: a cell at x 200 with a symbol width of 120 puts them at 320.
            const double x = cell.x + settings.symbolWidth;
            game.Slot->DrawString(self.StopIndexFont, std::to_string(self.GetStopIndex(reel, segment, reels, segments)), x, cell.y,
                                  overlayLayer, Align::Right, {}, 1, 1);
            if (const std::optional<std::string> eval = self.GetEval(reel, segment, reels, segments))
                game.Slot->DrawString(self.StopIndexFont, *eval, x, cell.y + 25, overlayLayer, Align::Right,
                                      Surface::GenerateColor(1, 0, 1, 1), 1, 1);
        }
    }
}

// The reel and segment counts are unused here, but they belong to the slot's signature, so that a
// replacement can use them.
int GetStopIndex(PlatformUI& owner, int reel, int segment, int, int) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const List<int>& stops = self.Stops[std::string(game.StageName())];
    return OverlayReelStop(game, stops, reel, segment);
}

// By default there is no second value, and DrawStopIndices then draws only the index; a bound
// replacement can supply one.
std::optional<std::string> GetEval(PlatformUI&, int, int, int, int) {
    return std::nullopt;
}

// A retrigger in the bonus plays its transition over the reels without envelopes.
bool ShouldDrawTransitionEnvelopes(PlatformUI& owner) {
    Game& game = owner.game;
    // Either sign of a transition is enough to go on; without one there is nothing to frame.
    if (!game.TransitionPlaying && !game.CurrentTransition) return false;
    if (!game.InBonus()) return true;
    const auto results = game.GameResults.find("Bonus");
    if (results == game.GameResults.end()) return true;
    const int act = game.BonusUtility->CurrentAct;
    const List<Act>& acts = results->second.acts;
    // Only a current act that leads to "Bonus" again turns the envelopes off. An act outside the
    // list, like a bonus without results, keeps them, and the range test must come first because
    // the list is indexed from 1.
    return !(act >= 1 && act <= acts.size() && acts[act].nextStageKey == "Bonus");
}

// The side envelopes and the bottom one are switched separately. Each switch is compared with the
// exact text "TRUE", so any other spelling in the layout means off.
void DrawTransitionEnvelopes(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    if (!self.ShouldDrawTransitionEnvelopes()) return;
    const int layer = game.Layer("TransitionFromBonus") + 1;
    const Tint& color = self.TransitionEnvelopeColor;
    if (self.TransitionEnvelope == "TRUE") {
        game.Slot->DrawSprite("common_leftMovieEnvelope", 0, 0, layer, color, nullptr, 1, 1);
        game.Slot->DrawSprite("common_rightMovieEnvelope", 0, 0, layer, color, nullptr, 1, 1);
    }
    if (self.TransitionEnvelopeBottom == "TRUE") game.Slot->DrawSprite("common_bottomMovieEnvelope", 0, 0, layer, color, nullptr, 1, 1);
}

// One backdrop tag serves the dims that go through this slot, including the dimmed game and the
// bet widget, so changing PAYTABLE_BACKDROP in the layout affects them together.
void DrawDimOverlay(PlatformUI& self, int layer) {
    DrawBackgroundDim(self.game, layer, "PAYTABLE_BACKDROP");
}

std::string MoneyOption(PlatformUI& owner, double value, std::string_view currency) {
    return HostMoneyText(owner.game, Money::FromNumber(value), currency);
}

// For slots that are called without a test, such as DrawMetagame in the default panel.
// DrawFeatureMeters needs no such body because its callers check it first.
void Nothing(PlatformUI&) {}

// Binds the default bodies, which later bindings may replace one by one.
void Load(Game& game) {
    PlatformUI& platformUI = *game.Platform->UI;
    platformUI.Render = Render;
    platformUI.DrawAppBackground = DrawAppBackground;
    platformUI.DrawDimOnReelArea = DrawReelAreaDim;
    platformUI.DrawDimOverlay = DrawDimOverlay;
    MobileUI& ui = platformUI.Ext<MobileUI>();
    ui.BetOptionFormatter = MoneyOption;
    host::Scenes& scenes = LayoutScenes(game);
    // Read here and kept as text, so the render does not consult the layout for them in every
    // frame.
    ui.TransitionEnvelope = scenes.GetSceneString("PRESENTATION", "SHOW_TRANSITION_ENVELOPE");
    ui.TransitionEnvelopeBottom = scenes.GetSceneString("PRESENTATION", "SHOW_TRANSITION_ENVELOPE_BOTTOM");
    ui.DrawDimmedGame = DrawDimmedGame;
    ui.DrawAppBackgroundOverlay = DrawAppBackgroundOverlay;
    ui.GetBackgroundAsset = GetBackgroundAsset;
    ui.GetBackgroundTag = GetBackgroundTag;
    ui.DrawBezel = DrawBezel;
    // Must stay ahead of the binding of DrawUserInterface below, which copies the body this slot
    // holds at that moment.
    ui.DrawUserInterfaceDefault = DrawUserInterfaceDefault;
    ui.DrawUserInterfaceTournament = DrawUserInterfaceTournament;
    ui.GetTournamentWin = GetTournamentWin;
    // The publisher binds the panel it shows; until one does, the plain panel shows the meters.
    ui.DrawUserInterface = ui.DrawUserInterfaceDefault.Get();
    ui.DrawMetagame = Nothing;
    ui.DrawPartnerLogo = DrawPartnerLogo;
    ui.GetPanelValues = GetPanelValues;
    ui.DrawRollupPopup = DrawRollupPopup;
    ui.GetTopFeatureText = GetTopFeatureText;
    ui.GetBottomFeatureText = GetBottomFeatureText;
    ui.DrawSingleFeatureOverlay = DrawSingleFeatureOverlay;
    ui.DrawDoubleFeatureOverlay = DrawDoubleFeatureOverlay;
    ui.DrawCreditOverlay = DrawCreditOverlay;
    ui.DrawSystemMessages = DrawSystemMessages;
    ui.DrawSymbolNames = DrawSymbolNames;
    ui.DrawStopIndices = DrawStopIndices;
    ui.GetStopIndex = GetStopIndex;
    ui.GetEval = GetEval;
    ui.ShouldDrawTransitionEnvelopes = ShouldDrawTransitionEnvelopes;
    ui.DrawTransitionEnvelopes = DrawTransitionEnvelopes;
    ui.DrawProgressiveMeters = DrawProgressiveMeters;
    game.SPIN_BUTTON_WAIT = false;
    game.Platform->Input->Ext<MobileInput>().ShortcutList = MobileShortcutRows();
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace

// Brings the list up to date in place and returns a reference into the kept stops, so a later
// refresh for the same stage changes what the caller sees. Copy the list if it has to outlast the
// frame.
const List<int>& RefreshStopList(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const std::string stageName(game.StageName());
    // A stage with more reels than the stops kept, as a wider bonus before its first spin, starts them at 0 too.
    if (self.Stops[stageName].size() < game.Stage->GetReelCount()) self.InitStops();
    if (const auto results = game.GameResults.find(stageName); results != game.GameResults.end()) {
        const List<Act>& acts = results->second.acts;
        const int act = game.Utility().CurrentAct;
        // An act without stops, or an act number outside the list, leaves the previous stops in
        // place rather than clearing them.
        if (act >= 1 && act <= acts.size() && !acts[act].stops.empty()) self.Stops[stageName] = acts[act].stops;
    }
    return self.Stops[stageName];
}

}  // namespace rw
