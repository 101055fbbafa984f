// Transitions that the host drives: each is a start run once and a body run every frame until it ends itself, in place of
// the framework's transition states, which this game erases. The stages swap 1.5 s in, or when the movie ends if it is
// shorter or missing, so that no transition ends in the stage it left.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Easing.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;
constexpr int MovieLayer = 6;
constexpr PanelPoint DefaultTotalWin{725, 430};

bool PlayMovie(Game& game, std::string_view movie) {
    return DrawLegacyTransitionMovie(game, movie, MovieLayer);
}

// The banner list starts over on the way back to the main game.
void BeginReturn(Game& game, std::string_view movie) {
    BeginLegacyTransition(game, movie);
    BannerManager& banners = *game.BannerManager;
    banners.currentBanner = 1;
    banners.frozen = false;
}

void SwapIntoBonus(Game& game) {
    game.Print("Swap!");
    game.Slot->SwapStages();
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "FALSE")) game.BonusUtility->credits = game.MainUtility->credits;
    game.Platform->Settings->Reload(false);
    game.VisibleSymbolAttr->Init();
    game.Utility().timer = game.Now();
    LegacyTransitionsOf(game).SwapBuffer = true;
}

void SwapOutOfBonus(Game& game) {
    game.Slot->SwapStages();
    LegacyTransitionsOf(game).SwapBuffer = true;
    PublishSettings(game, game.StageName());
}

bool SwapIsDue(Game& game) {
    const LegacyTransitions& shared = LegacyTransitionsOf(game);
    return !shared.SwapBuffer && game.Now() - shared.TransitionTimer > SwapTime;
}

// Ends the transition once its movie is over, swapping first where the movie ended too soon.
bool Finish(Game& game, bool playing, void (*swap)(Game&)) {
    LegacyTransitions& shared = LegacyTransitionsOf(game);
    if (playing) return false;
    if (!shared.SwapBuffer) swap(game);
    shared.SwapBuffer = false;
    shared.TransitionTimer = game.Now();
    EndTransition(game);
    return true;
}

void TransitionIntroStart(Game& game) {
    BeginLegacyTransition(game, "TransitionIntro");
    BannerManager& banners = *game.BannerManager;
    // The layout says which bonus the game plays; the bonuses 3 and 4 have a banner of their own.
    const int bonusType = game.LYT.Find("PRESENTATION.BONUS_TYPE").Int({}, 0);
    if (bonusType == 4) banners.currentBanner = 3;
    if (bonusType == 3) banners.currentBanner = 2;
    banners.frozen = true;
}

void TransitionIntro(Game& game) {
    if (SwapIsDue(game)) SwapIntoBonus(game);
    const bool playing = PlayMovie(game, "TransitionIntro");
    if (!playing) game.Print("Movie done!");
    if (Finish(game, playing, SwapIntoBonus)) game.Utility().OnStageStart();
}

void MathscreenStart(Game& game) {
    LegacyTransitionsOf(game).TotalBonusWin = game.Utility().winMeter;
    BeginReturn(game, "BonusToMathscreen");
}

double TextAlpha(Game& game) {
    const EasingCurve curve = FindEasing(game, game.LYT.Text("PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_TEXT", ""));
    const auto value = [&game](std::string_view key) { return game.LYT.Find(Cat("PRESENTATION.TRANSITION.", key)).Number({}, 0); };
    return EaseFade(game, curve ? curve : easing::linear, value("OUTRO_FONT_FADEIN"), value("OUTRO_FONT_FADEIN_DURATION"),
                    value("OUTRO_FONT_FADEOUT"), value("OUTRO_FONT_FADEOUT_DURATION"), LegacyTransitionsOf(game).TransitionTimer);
}

// The total at its settings place, and a second copy where the settings give a font offset.
void DrawTotal(Game& game) {
    const Settings& settings = ActiveSettings(game);
    const std::string text = game.Transition->GetMathscreenString(LegacyTransitionsOf(game).TotalBonusWin);
    const Tint colour = game.Slot->GenerateColor(TextAlpha(game), 1, 1, 1);
    const PanelPoint& total = settings.totalWin ? *settings.totalWin : DefaultTotalWin;
    game.Slot->DrawString("TotalBonusWin", text, total.x, total.y, TransitionLayer(game, "TransitionFromBonus"), Align::Center, colour);
    if (settings.fontOffset)
        game.Slot->DrawString("TotalBonusWin", text, settings.fontOffset->x, settings.fontOffset->y, MovieLayer, Align::Center, colour);
}

void Mathscreen(Game& game) {
    if (SwapIsDue(game)) SwapOutOfBonus(game);
    const bool playing = PlayMovie(game, "BonusToMathscreen");
    if (playing) DrawTotal(game);
    Finish(game, playing, SwapOutOfBonus);
}

void BonusCompleteStart(Game& game) {
    BeginReturn(game, "BonusComplete");
}

void BonusComplete(Game& game) {
    if (SwapIsDue(game)) SwapOutOfBonus(game);
    Finish(game, PlayMovie(game, "BonusComplete"), SwapOutOfBonus);
}

void RetriggerStart(Game& game) {
    LegacyTransitionsOf(game).TransitionTimer = game.Now();
}

// Bonus to bonus: swapped at once, nothing shown.
void Retrigger(Game& game) {
    game.TransitionPlaying = false;
    LegacyTransitionsOf(game).TransitionTimer = game.Utility().timer = game.Now();
    game.Slot->SwapStages();
    EndTransition(game);
}

void Load(Game& game) {
    AddLegacyTransition<TransitionIntroStart, TransitionIntro>(game, "TransitionIntro");
    AddLegacyTransition<MathscreenStart, Mathscreen>(game, "Mathscreen");
    AddLegacyTransition<BonusCompleteStart, BonusComplete>(game, "BonusComplete");
    AddLegacyTransition<RetriggerStart, Retrigger>(game, "Retrigger");
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
