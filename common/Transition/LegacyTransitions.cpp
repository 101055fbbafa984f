/*
 * Runs the older style of transition through free functions around one LegacyTransitions extension
 * of `game.Transition`. Beginning one stamps TransitionTimer, from which the elapsed time and the
 * text fade are measured, and starts a sound and a movie of the same name. The drawing functions
 * then show the movie and the win text, SwapIntoBonus changes the stages and raises SwapBuffer,
 * and FinishLegacyTransition lowers it again. A retrigger ends through its own function, which
 * swaps the stages itself.
 */
#include "common/Transition/LegacyTransitions.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Easing.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {

LegacyTransitions& LegacyTransitionsOf(Game& game) {
    return game.Transition->Ext<LegacyTransitions>();
}

// The result refers into the settings when they have a place of their own, so it must not outlive
// them.
const PanelPoint& TotalWinPlace(const Settings& settings) {
    return settings.totalWin ? *settings.totalWin : DefaultTotalWin;
}

void BeginLegacyTransition(Game& game, std::string_view movie) {
    LegacyTransitionsOf(game).TransitionTimer = game.Now();
    game.Slot->PlaySound(movie, std::nullopt);
    game.Slot->RewindMovie(movie);
}

double LegacyElapsed(Game& game) {
    return game.Now() - LegacyTransitionsOf(game).TransitionTimer;
}

// True means the movie is missing and the message was printed, so the caller can skip the
// transition.
bool ReportMissingMovie(Game& game, std::string_view movie, std::string_view message) {
    if (game.Slot->MovieExists(movie)) return false;
    game.Print("{}", message);
    return true;
}

bool DrawLegacyTransitionMovie(Game& game, std::string_view movie, int layer) {
    const PanelPoint& at = ActiveSettings(game).transitionOffset;
    // TransitionPlaying takes the result of each draw, so it is current only while this is called.
    game.TransitionPlaying = game.Slot->DrawMovie(movie, at.x, at.y, layer, 1, 1, {}, nullptr);
    return game.TransitionPlaying;
}

void DrawLegacyText(Game& game, std::string_view font, std::string_view text, double x, double y, int layer, double alpha) {
    game.Slot->DrawString(font, text, x, y, layer, Align::Center, game.Slot->GenerateColor(alpha, 1, 1, 1));
}

void DrawTotalBonusWin(Game& game, double alpha) {
    const PanelPoint& at = TotalWinPlace(ActiveSettings(game));
    DrawLegacyText(game, "TotalBonusWin", game.Transition->GetMathscreenString(LegacyTransitionsOf(game).TotalBonusWin), at.x, at.y,
                   TransitionLayer(game, "TransitionFromBonus"), alpha);
}

double OutroFontAlpha(Game& game) {
    const EasingCurve curve = FindEasing(game, game.LYT.Text("PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_TEXT", ""));
    const auto value = [&game](std::string_view key) { return game.LYT.Find(Cat("PRESENTATION.TRANSITION.", key)).Number({}, 0); };
    // The key times count from TransitionTimer, so restarting the timer restarts the fade. A curve
    // that is not found falls back to linear.
    return EaseFade(game, curve ? curve : easing::linear, value("OUTRO_FONT_FADEIN"), value("OUTRO_FONT_FADEIN_DURATION"),
                    value("OUTRO_FONT_FADEOUT"), value("OUTRO_FONT_FADEOUT_DURATION"), LegacyTransitionsOf(game).TransitionTimer);
}

void RestartBannerCycle(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.currentBanner = 1;
    banners.frozen = false;
}

void SwapIntoBonus(Game& game) {
    game.Print("Swap!");
    game.Slot->SwapStages();
    // Credits are carried from the main game to the bonus only when the layout says FALSE for
    // POST_ROLL_UP.
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "FALSE")) game.BonusUtility->credits = game.MainUtility->credits;
    if (game.Platform && game.Platform->Settings) game.Platform->Settings->Reload(false);
    game.VisibleSymbolAttr->Init();
    game.Utility().timer = game.Now();
    LegacyTransitionsOf(game).SwapBuffer = true;
}

void EndTransition(Game& game) {
    game.Slot->StartTransition("");
}

void FinishLegacyTransition(Game& game) {
    LegacyTransitions& legacy = LegacyTransitionsOf(game);
    legacy.SwapBuffer = false;
    legacy.TransitionTimer = game.Now();
    EndTransition(game);
}

void EndLegacyRetrigger(Game& game) {
    game.TransitionPlaying = false;
    // One time is stored in both timers, so they agree exactly. Utility() is asked before the
    // stages swap here, whereas SwapIntoBonus asks after.
    LegacyTransitionsOf(game).TransitionTimer = game.Utility().timer = game.Now();
    game.Slot->SwapStages();
    EndTransition(game);
}

}  // namespace rw
