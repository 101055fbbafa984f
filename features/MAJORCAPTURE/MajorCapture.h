#pragma once

#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/List.h"

// The major capture: in the free spins each major (a symbol with the attribute "Major") is captured once. A new major in
// the act's awards brings three steps behind the bonus spin, before the award parsing: a highlight of its cells, its
// capture movie, and, once the captured list reaches the maximum, the completion banner.
namespace rw {

// One step of the chain as the game's layers may change it before boot: its body and hooks.
struct CaptureStep {
    BodyOf<&State::exec> StateFunction;
    BodyOf<&State::OnStateStart> StateStart;
    BodyOf<&State::OnStateEnd> StateEnd;
    BodyOf<&InsertedState::GetNextState> NextState;
};
struct HighlightStep : CaptureStep {
    // Seconds over which the dim fades in, and that the step lasts.
    double fadeDuration = 0, totalDuration = 0;
};

// `MajorCapture` of the game: `game.Ext<MajorCapture>()`, made by whichever step module loads first.
struct MajorCapture : Extension<Game> {
    // Captures after which the banner follows: the layout's number.
    double MaxCaptures = 0;
    // Capture numbers (a major's symbol index less 1), in the order they were captured.
    List<int> captures;
    bool allCaptured = false;
    // The touch meter is drawn; family layers clear it while a bonus of their own runs.
    bool ShouldRender = true;
    // The capture number of the major being presented, and its award's index in the act's list, from 1.
    int capturedSymbol = 0, captureAward = 0;
    // The award parsing that the highlight takes over from the spin state, for the end of the chain.
    GAME_HOOK(afterFunctor, std::string());

    HighlightStep Highlight;
    CaptureStep Capture, Banner;
    // The templates that Setup made, which the boot copies into the bonus table.
    struct {
        Ref<InsertedState> Highlight, Capture, Banner;
    } ShadowStates;

    // Whether the awards hold a major not yet captured: it sets capturedSymbol and captureAward, and removes the awards of
    // captured majors that pay nothing from the end of the list down to it.
    GAME_HOOK(CheckForCaptures, bool(List<host::Award>& awards));
    // Makes the three steps behind the bonus spin from the members above.
    GAME_HOOK(Setup, void());

    bool HasCaptured(int capture) const;
};

MajorCapture& MajorCaptureOf(Game& game);

// The older form of the steps: plain bonus states "highlight", "capture" and "captureBanner", whose record is members of
// `BonusUtility` (`Ext<BonusCaptures>()`). The game that enters "highlight" supplies them, CheckForCaptures above all.
struct BonusCaptures : Extension<StageUtility> {
    List<int> captures;
    int MaxCaptures = 0;
    int captureAward = 0, capturedSymbol = 0;
    bool all4captured = false;
    HOOK(CheckForCaptures, bool(List<host::Award>& awards));
};
BonusCaptures& BonusCapturesOf(Game& game);
// The older highlight's times, from the layout scene "HIGHLIGHT" at load.
struct OlderHighlight : Kind<OlderHighlight, State> {
    using Kind::Kind;
    double fadeDuration = 0, totalDuration = 0;
};

// What the steps show, in both forms. The highlight hides the award's cells (its index from 1) and starts the stage's timer;
// each frame it draws the stage, the dim fading in and the award's cells over it. The draws answer whether the step is
// over: its time is up, its movie has ended, or the player pressed spin.
void StartHighlight(Game& game, int award);
bool DrawHighlight(Game& game, int award, double fadeDuration, double totalDuration);
void ShowAllCells(State& self, State* next);
void StartCaptureMovie(Game& game, int capture);
bool DrawCaptureMovie(Game& game, int capture);
void EndCaptureMovie(Game& game, int capture);
void StartBanner(Game& game);
bool DrawBanner(Game& game);
// The stage's symbols and common render.
void DrawStage(Game& game);
// The award parsing's state, or for an act that the scans left without awards the spin state's own way on.
std::string ParseOrMoveOn(Game& game, std::string next);

// Runs the award parsing that the chain holds, once: its state, or for an act left without awards the spin state's own
// way on (the next act, else idle). Empty when none is pending.
std::optional<std::string> RunPendingParsing(Game& game);

// `captureGlow` of `Settings2`, the game's: by capture number from 1, where the glow is drawn over the touch meter.
struct CaptureGlow {
    List<Point> captureGlow;
};

}  // namespace rw
