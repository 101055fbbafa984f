// Transitions that the host drives: each is a start run once and a body run every frame until it ends itself, in place of
// the framework's transition states, which this game erases. The stages swap 1.5 s in, or when the movie ends if it is
// shorter or missing, so that no transition ends in the stage it left.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;
constexpr int MovieLayer = 6;

bool PlayMovie(Game& game, std::string_view movie) {
    return DrawLegacyTransitionMovie(game, movie, MovieLayer);
}

// The banner list starts over on the way back to the main game.
void BeginReturn(Game& game, std::string_view movie) {
    BeginLegacyTransition(game, movie);
    RestartBannerCycle(game);
}

void SwapOutOfBonus(Game& game) {
    game.Slot->SwapStages();
    LegacyTransitionsOf(game).SwapBuffer = true;
    PublishSettings(game, game.StageName());
}

bool SwapIsDue(Game& game) {
    return !LegacyTransitionsOf(game).SwapBuffer && LegacyElapsed(game) > SwapTime;
}

// Ends the transition once its movie is over, swapping first where the movie ended too soon.
bool Finish(Game& game, bool playing, void (*swap)(Game&)) {
    if (playing) return false;
    if (!LegacyTransitionsOf(game).SwapBuffer) swap(game);
    FinishLegacyTransition(game);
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

// The total at its settings place, and a second copy where the settings give a font offset.
void DrawTotal(Game& game) {
    const double alpha = OutroFontAlpha(game);
    DrawTotalBonusWin(game, alpha);
    const Settings& settings = ActiveSettings(game);
    if (settings.fontOffset)
        DrawLegacyText(game, "TotalBonusWin", game.Transition->GetMathscreenString(LegacyTransitionsOf(game).TotalBonusWin),
                       settings.fontOffset->x, settings.fontOffset->y, MovieLayer, alpha);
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
    EndLegacyRetrigger(game);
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
