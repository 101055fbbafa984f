// The touch builds' meter panel counts sixteen reels and a multiplier in place of lines and a line bet.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM055/QIM055.h"

namespace rw {
namespace {

// The tags that move when feature meters show. Each needs a "FEATURE_Y" in the layout, which is
// copied over its "Y".
constexpr std::array<std::string_view, 8> FeatureTags{"PER_LINE",      "LINES",      "WIN",      "TOTAL_BET",
                                                      "PER_LINE_TEXT", "LINES_TEXT", "WIN_TEXT", "TOTAL_BET_TEXT"};

// The label between the free game's left and right ends is as wide as its own text, and the left end moves with it.
void SizeFreeGameLabel(Game& game) {
    // Works leftward from the fixed right end. With a text of 100 pixels, the right end at 900 and
    // a left end 40 wide, the centre is 150 wide at 750 and the left end starts at 711, so it
    // overlaps the centre by one pixel.
    host::Scenes& scenes = LayoutScenes(game);
    const double width = 1.5 * game.Slot->GetStringPixelWidth("common_FreeGameLabelText", "");
    const double right = scenes.GetSceneFloat("FREE_GAME_LABEL_RIGHT", "X");
    const double left = scenes.GetSceneFloat("FREE_GAME_LABEL_LEFT", "WIDTH");
    scenes.SetSceneValue("FREE_GAME_LABEL_CENTER", "WIDTH", NumberText(width));
    scenes.SetSceneValue("FREE_GAME_LABEL_CENTER", "X", NumberText(right - width));
    scenes.SetSceneValue("FREE_GAME_LABEL_LEFT", "X", NumberText(right - width - left + 1));
}

// The earlier customization runs first, so the captions and the formatter set here are the ones
// that stay.
void SixteenReels(Previous<&PlatformUI::Customize> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    MobileUI& ui = self.Ext<MobileUI>();
    scenes.SetSceneValue("LINES_TEXT", "CAPTION", "REELS");
    ui.BetOptionFormatter = MultiplierOption;
    self.Ext<QIM055UI>().IndependentReels = true;
    scenes.SetSceneValue("PER_LINE_TEXT", "CAPTION", "MULTIPLIER");
    // No value counts as 0, and the family's -1 is treated alike: the tags keep their places and
    // the plain lines button is the one shown.
    const int features = ActiveSettings(game).FeatureIndicators.value_or(0);
    const bool main = !game.InBonus();
    if (features > 0) {
        for (const std::string_view tag : FeatureTags) scenes.SetSceneValue(tag, "Y", NumberText(scenes.GetSceneFloat(tag, "FEATURE_Y")));
        // One indicator takes the credit overlay, two or more the double one. With none the drawer
        // is left as it was, and the panel tests it before calling.
        ui.DrawFeatureMeters = features > 1 ? ui.DrawDoubleFeatureOverlay.Get() : ui.DrawCreditOverlay.Get();
    }
    // Exactly one of the two buttons shows in the main game. In the bonus neither is touched, so
    // both keep their last state.
    if (main) {
        game.Slot->ShowWidget("LinesMenuButton", features <= 0);
        game.Slot->ShowWidget("Feature_LinesMenuButton", features > 0);
    }
    SizeFreeGameLabel(game);
}

void Text(Game& game, std::string_view font, std::string_view text, int layer, Align alignment = Align::VCenter, const Tint& color = {}) {
    game.Slot->DrawString(font, text, 0, 0, layer, alignment, color, 1, 1);
}

// Sprites of the panel lie on the "UIBase" layer and the texts one above it, so values stay
// readable over the art. The postfix picks the fonts of the captions, not those of the values.
void DrawSixteenReelPanel(PlatformUI& owner, std::string_view postfix) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    GameStage& stage = *game.Stage;
    const int base = game.Layer("UIBase"), texts = base + 1;
    game.Slot->DrawSprite("common_MeterBG", 0, 0, base, {}, nullptr, 1, 1);
    // The meter art is left out only when a feature drawer is set and the platform is a
    // smartphone; a tablet with feature meters still gets it.
    if (!(self.DrawFeatureMeters && game.PLATFORM == "SMARTPHONE"))
        game.Slot->DrawSprite("common_Meters", LayoutScenes(game).GetSceneX("LINES", "X"), 54, base, {}, nullptr, 1, 1);
    self.DrawMetagame();
    Text(game, "common_CreditValue", game.MONETARY_FORMAT(self.Credits), texts);
    Text(game, Cat("common_CreditMeter", postfix), "CREDITS", texts, Align::Center);
    Text(game, "common_WinValue", self.Win, texts);
    Text(game, Cat("common_WinMeter", postfix), "WIN", texts, Align::Center);
    Text(game, "common_BetValue", game.MONETARY_FORMAT(stage.GetBet()), texts);
    Text(game, Cat("common_TotalBetMeter", postfix), "BET", texts, Align::Center);
    // Reads as a multiplier because SixteenReels has set the formatter, so the customization has
    // to run before the panel is first drawn.
    Text(game, "common_PerLineValue", self.BetOptionFormatter(stage.GetBetMultiplier(), self.CurrencyAbbrev), texts);
    Text(game, "common_LinesValue", "16", texts);
    if (self.DrawFeatureMeters) self.DrawFeatureMeters(std::nullopt);
    Text(game, Cat("common_LinesMeter", postfix), "REELS", texts, Align::Center);
    Text(game, Cat("common_PerLineMeter", postfix), "MULTIPLIER", texts, Align::Center);
    const std::string_view logo = game.PUBLISHER == "QEP" ? "common_QEPLogo" : game.PUBLISHER == "DURNA" ? "common_DurnaLogo" : "";
    if (!logo.empty()) game.Slot->DrawSprite(logo, 1306, 874, texts, {}, nullptr, 1.4, 1.55);
    if (game.Autoplay->SpinsRemaining > 0) Text(game, "autoplay_SpinsValue", std::to_string(game.Autoplay->SpinsRemaining), texts);
    if (game.RollupPlayer->drawRollupPopUp) self.DrawRollupPopup();
}

// The default drawer has to be set before the choice below reads it, or the one bound earlier
// would be picked. The tournament flag is read once, here, so a later change of it does not switch
// the panel by itself.
void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    ui.Customize.Wrap(SixteenReels);
    mobile.DrawUserInterfaceDefault = DrawSixteenReelPanel;
    mobile.DrawUserInterface =
        game.MetaGame->Tournament.IsEnabled ? mobile.DrawUserInterfaceTournament.Get() : mobile.DrawUserInterfaceDefault.Get();
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
