// The four transitions are the host's: each is a start run once and a body run every frame until it ends itself. The intro
// and the math screen fade their number over the movie's length folded in two, so that it peaks halfway and is gone at the
// end; each transition swaps the stages exactly once, and a missing movie swaps and ends in its first frame.
#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Easing.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5, RetriggerTime = 3;
// The math screen's number fades over half a second more than its movie.
constexpr double MathscreenExtra = 0.5;

// The two values of this module: the running fade's length and the count that the intro captured.
struct FadeAndCount {
    double FadeLength = 0;
    int FreeSpins = 0;
};

FadeAndCount& Fade(Game& game) {
    return game.Transition->Ext<FadeAndCount>();
}

// Rises to L/2 over the first half of the fade and back to 0 over the second; 0 past its end.
double Folded(double elapsed, double length) {
    return length / 2 - std::min(std::abs(elapsed - length / 2), length / 2);
}

bool PlayMovie(Game& game, std::string_view movie, std::string_view layer) {
    return DrawLegacyTransitionMovie(game, movie, TransitionLayer(game, layer));
}

// With what follows every swap: the platform's settings reload (the phone's), and the new stage's symbols.
void Swap(Game& game) {
    SwapStagesAndFollow(game);
    LegacyTransitionsOf(game).SwapBuffer = true;
}

void Begin(Game& game, std::string_view movie) {
    BeginLegacyTransition(game, movie);
    RestartBannerCycle(game);
}

// --- Main to bonus ---------------------------------------------------------------------------------------------------

void TransitionIntroStart(Game& game) {
    Begin(game, "TransitionIntro");
    FadeAndCount& fade = Fade(game);
    const host::Act* const act = game.FindCurrentAct("Main");
    fade.FreeSpins = act ? act->nextStageSpins : 0;
    fade.FadeLength = game.Slot->GetMovieDuration("TransitionIntro");
    game.Platform->Input->Enable(false);
}

void TransitionIntro(Game& game) {
    const LegacyTransitions& legacy = LegacyTransitionsOf(game);
    const FadeAndCount& fade = Fade(game);
    double elapsed = LegacyElapsed(game);
    const bool missing = ReportMissingMovie(game, "TransitionIntro", "********************************TransitionIntro does not exist!***");
    const bool playing = PlayMovie(game, "TransitionIntro", "TransitionIntoBonus");
    if (playing) {
        elapsed = Folded(elapsed, fade.FadeLength);
        const Point at = game.Settings2->Ext<QIM025Settings>().transitionTotalSpins;
        DrawLegacyText(game, "FreeSpinNo", std::to_string(fade.FreeSpins), at.x, at.y, TransitionLayer(game, "TransitionIntoBonus"),
                       easing::inSine(elapsed, 0, 1, fade.FadeLength / 2));
    }
    if (!legacy.SwapBuffer && (elapsed > SwapTime || missing || !playing)) {
        game.Print("Swap!");
        Swap(game);
        game.Utility().timer = game.Now();
    }
    if (playing) return;
    game.Print("Movie done!");
    FinishLegacyTransition(game);
    game.Utility().OnStageStart();
}

// --- Bonus to main -----------------------------------------------------------------------------------------------------

void MathscreenStart(Game& game) {
    LegacyTransitions& legacy = LegacyTransitionsOf(game);
    Begin(game, "BonusToMathscreen");
    legacy.TotalBonusWin = game.Utility().winMeter;
    Fade(game).FadeLength = game.Slot->GetMovieDuration("BonusToMathscreen") + MathscreenExtra;
}

void Mathscreen(Game& game) {
    const LegacyTransitions& legacy = LegacyTransitionsOf(game);
    const double length = Fade(game).FadeLength;
    double elapsed = LegacyElapsed(game);
    const bool missing = ReportMissingMovie(game, "BonusToMathscreen", "***********************BonusToMathscreen does not exist!***");
    const bool playing = PlayMovie(game, "BonusToMathscreen", "TransitionFromBonus");
    if (playing) {
        elapsed = Folded(elapsed, length);
        DrawTotalBonusWin(game, GetEasing(game, "inOutCirc")(elapsed, 0, 1, length / 2));
    }
    if (!legacy.SwapBuffer && (elapsed > SwapTime || missing || !playing)) Swap(game);
    if (playing) return;
    game.Platform->Input->Enable(true);
    game.Slot->RewindMovie("BonusToMathscreen");
    FinishLegacyTransition(game);
}

void BonusCompleteStart(Game& game) {
    Begin(game, "BonusComplete");
    game.Platform->Input->Enable(false);
}

// Swaps on the plain elapsed time, before drawing; a movie shorter than the swap time swaps as it ends.
void BonusComplete(Game& game) {
    LegacyTransitions& legacy = LegacyTransitionsOf(game);
    const bool missing = ReportMissingMovie(game, "BonusComplete", "***********************BonusComplete does not exist!***");
    if (!legacy.SwapBuffer && (missing || LegacyElapsed(game) > SwapTime)) Swap(game);
    if (PlayMovie(game, "BonusComplete", "TransitionFromBonus")) return;
    if (!legacy.SwapBuffer) Swap(game);
    game.Platform->Input->Enable(true);
    game.Slot->RewindMovie("BonusComplete");
    FinishLegacyTransition(game);
}

// --- Bonus to bonus ----------------------------------------------------------------------------------------------------

void RetriggerStart(Game& game) {
    LegacyTransitionsOf(game).TransitionTimer = game.Now();
}

// The pop-up stands over the first cell for three seconds; then the bonus stage is entered again.
void Retrigger(Game& game) {
    const CellPoint& corner = game.Settings2->reel[1][1];
    game.Stage->DrawSprite("RetriggerPopup", corner.x, corner.y, TransitionLayer(game, "Retrigger"), {}, nullptr, 1, 1, {});
    game.TransitionPlaying = true;
    if (LegacyElapsed(game) <= RetriggerTime) return;
    EndLegacyRetrigger(game);
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    AddLegacyTransition<TransitionIntroStart, TransitionIntro>(game, "TransitionIntro");
    AddLegacyTransition<MathscreenStart, Mathscreen>(game, "Mathscreen");
    AddLegacyTransition<BonusCompleteStart, BonusComplete>(game, "BonusComplete");
    AddLegacyTransition<RetriggerStart, Retrigger>(game, "Retrigger");
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
