#pragma once

#include <string_view>

#include "common/Library/Settings.h"
#include "core/Money.h"

// What the transitions that the host drives share (see `AddLegacyTransition`): their start function runs once and their
// body every frame until it ends the transition itself. Games that write their own transitions and the older base's
// transitions build them from these steps.
namespace rw {

class Game;

// `game.Transition->Ext<LegacyTransitions>()`: when the running transition, or its current phase, began (the clock's
// seconds); whether it has made its swap; and the bonus win that a math screen captured at its start.
struct LegacyTransitions {
    double TransitionTimer = 0;
    bool SwapBuffer = false;
    Money TotalBonusWin;
};
LegacyTransitions& LegacyTransitionsOf(Game& game);

// Where the bonus total goes when the settings have no `totalWin`.
inline constexpr PanelPoint DefaultTotalWin{725, 430};
const PanelPoint& TotalWinPlace(const Settings& settings);

// A transition's start: its clock, its sound played and its movie rewound, both on `Slot`.
void BeginLegacyTransition(Game& game, std::string_view movie);
// Seconds since the running transition, or its phase, began.
double LegacyElapsed(Game& game);
// Prints the message where `Slot` lacks the movie; gives whether it does.
bool ReportMissingMovie(Game& game, std::string_view movie, std::string_view message);
// Draws its movie on `Slot` at the settings' transition offset; gives whether it plays, which `TransitionPlaying` keeps.
bool DrawLegacyTransitionMovie(Game& game, std::string_view movie, int layer);
// A centred white text on `Slot`, at that alpha.
void DrawLegacyText(Game& game, std::string_view font, std::string_view text, double x, double y, int layer, double alpha);
// The total that the math screen captured, in "TotalBonusWin" at its place on the layer TransitionFromBonus.
void DrawTotalBonusWin(Game& game, double alpha);
// The math screen's text alpha: the layout's PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_TEXT curve (linear where the layout
// names none that exists) over the OUTRO_FONT_ times of PRESENTATION.TRANSITION, from the transition's start.
double OutroFontAlpha(Game& game);

// The banner area starts again at its first banner, cycling.
void RestartBannerCycle(Game& game);
// The swap into the bonus: "Swap!", the host's swap, the main credits carried in where PRESENTATION.POST_ROLL_UP is "FALSE",
// the platform's settings and the resting symbols' attributes made again, and the bonus's timer started.
void SwapIntoBonus(Game& game);
// Ends the running transition: `StartTransition("")` of `Slot`.
void EndTransition(Game& game);
// The same with the swap mark cleared and the timer restarted, as each transition leaves them for the next.
void FinishLegacyTransition(Game& game);
// The retrigger pop-up has had its time: the bonus stage is entered again, and the transition ends.
void EndLegacyRetrigger(Game& game);

}  // namespace rw
