// The phone's meter panel counts reels and shows the bet option as a multiplier; the lines button is the plain one unless
// the settings ask for feature meters.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM169/QIM169.h"
#include "host/Host.h"

namespace rw {
namespace {

// The meters and captions that move to their FEATURE_Y positions when feature meters are on.
constexpr std::string_view FeatureTags[] = {"PER_LINE",      "LINES",      "WIN",      "TOTAL_BET",
                                            "PER_LINE_TEXT", "LINES_TEXT", "WIN_TEXT", "TOTAL_BET_TEXT"};

// Shows one of the two buttons and hides the other, so they never overlap. The bonus stage, or a
// host without a control, leaves both untouched.
void ShowLinesButton(Game& game, bool plain) {
    if (game.StageName() == "Bonus" || !game.host.control) return;
    game.host.control->ShowWidget("LinesMenuButton", plain);
    game.host.control->ShowWidget("Feature_LinesMenuButton", !plain);
}

// The earlier customising runs first, so the captions and the formatter set here are the ones that
// stay.
void Customize(Previous<&PlatformUI::Customize> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    MobileUI& ui = self.Ext<MobileUI>();
    scenes.SetSceneValue("LINES_TEXT", "CAPTION", "REELS");
    ui.BetOptionFormatter = MultiplierOption;
    self.Ext<IndependentReelsUI>().IndependentReels = true;
    scenes.SetSceneValue("PER_LINE_TEXT", "CAPTION", "MULTIPLIER");
    // Unset counts as 0, and the settings template's -1 ends the same way, with the plain button.
    const int indicators = ActiveSettings(game).FeatureIndicators.value_or(0);
    if (indicators <= 0) return ShowLinesButton(game, true);
    for (const std::string_view tag : FeatureTags) scenes.SetSceneValue(tag, "Y", scenes.GetSceneString(tag, "FEATURE_Y"));
    // A value of 1 picks the credit overlay, 2 or more the double one.
    ui.DrawFeatureMeters = indicators > 1 ? ui.DrawDoubleFeatureOverlay.Get() : ui.DrawCreditOverlay.Get();
    ShowLinesButton(game, false);
}

void Load(Game& game) {
    game.Platform->UI->Customize.Wrap(Customize);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
