#pragma once

#include <optional>

#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/Functor.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Results.h"

// Family QIM095: a pick between the intro of the free spins and their meter roll-up decides how many free spins the bonus
// gives. The host fixes the outcome with the triggering act: its options, and the order in which they are shown. A touch
// only says where the next one appears.
namespace rw {

// A place of the pick screen, read from the layout in design pixels.
struct PickPlace {
    double x = 0, y = 0, scale = 0;
};

// One choice of the pick screen, numbered from 1.
struct SpinsChoice {
    bool isPicked = false;
    // The shared reveal movie is drawn over the choice until it ends.
    bool reveal = false;
    double spins = 0;
    PickPlace staticPlace, anim, text;
    // The touch circle: centre and radius.
    double circleX = 0, circleY = 0, circleR = 0;
};

// `pList`: the pick in play, rebuilt at each start of "PickLoop" and left in place afterwards.
struct SpinsPickList {
    int MaxPicks = 0, NumChoices = 0, PickedCount = 0;
    double SpinsWonSoFar = 0;
    bool PickingDone = false;
    // When the reveal of every choice began, on the game's clock.
    Maybe<double> revealTime;
    List<SpinsChoice> choices;
};

// A panorama that scrolls behind the bezel off the phone, by the layout's BACKGROUND_PANNING: what the interface keeps of
// it between frames, `ui.Ext<Panorama>()`.
struct Panorama {
    // The left edge of the window in source pixels, and when the background was last drawn.
    double left = 0;
    double lastCall = 0;
    // The time since the last call, which becomes now.
    double FrameTime(Game& game);
};
// "PanoramicBackground" through this frame's window, which moves on by the frame time and a step on every frame unless it
// stands still, and starts again at the image's left edge once it reaches the right one.
void DrawPanoramicBackground(Game& game, Panorama& panorama, double elapsed, bool still);

// `game.MainUtility->Ext<QIM095Utility>()`: the family's members of the main stage record, which both stages read.
struct QIM095Utility : Extension<StageUtility> {
    // The bezel shows the free-games-awarded sprite in place of the logo.
    bool FGBanner = false;
    bool InPayTableState = false;
    Maybe<SpinsPickList> pList;
    // Draws the pick screen from pList.
    Ref<struct SpinsPickDraw> DrawPicks;
};
QIM095Utility& QIM095Of(Game& game);
// The pay table's steps, for `paytable` of `MainStates`: while it shows, InPayTableState is set and the banner is
// "NoBanner", held; after it (ResumeAfterPaytable), "NoBanner" is off and the rotation starts again at "FGStarts".
// ShowAfterPaytable runs that after the earlier end, for a family whose pay table still gives the input back.
void HideForPaytable(Previous<&State::OnStateStart> previous, State& self, State* from);
void ResumeAfterPaytable(Game& game);
void ShowAfterPaytable(Previous<&State::OnStateEnd> previous, State& self, State* next);
// pList; an Error before the first pick has started.
SpinsPickList& SpinsPickOf(Game& game);

// `DrawPicks` of the main stage record.
struct SpinsPickDraw : Functor<SpinsPickDraw, void()> {
    using Functor::Functor;
};

// `pickAct` of the "PickLoop" transition: the main act that triggered the bonus, stored as the act ends, since the stages
// swap before the pick begins.
struct SpinsPickAct : Extension<State> {
    Maybe<host::Act> pickAct;
};
// The act that the pick loop holds; an Error where the game has no such loop.
SpinsPickAct& PickLoopAct(Game& game);

// The pick's transition bodies, which the family's transitions module puts on its states.
void StartIntro(Previous<&State::OnStateStart> previous, State& self, State* from);
void StartPickLoop(Previous<&State::OnStateStart> previous, State& self, State* from);
void EndPickLoop(State& self, State* next);
bool TouchChoices(struct TransitionState& self);
// While the pick takes touches, a square about each choice not yet picked.
std::vector<struct Area> OfferSpinsChoices(Previous<&Game::PickTargets> previous, Game& game);
void DrawSpinsPicks(SpinsPickDraw& self);

}  // namespace rw
