#pragma once

#include <optional>
#include <string>

#include "common/Library/Settings.h"
#include "common/TransitionState.h"
#include "host/Screen.h"

// Family QIM001: cascading games whose trigger leads into a bonus choice inside the transition to the free spins. Its
// choice chain serves every family that offers such a choice, with its own number of areas and its own assets.
namespace rw {

// One choice area in design-screen pixels; a point is inside only strictly within its four edges.
struct ChoiceArea : host::Rect {
    // Where the layout gives one, how visible the area is drawn.
    std::optional<double> alpha;
};

// The settings' choice areas, one per option in order: as many areas as the choice has options.
struct ChoiceSettings : Extension<Settings> {
    List<ChoiceArea> PickActivator;
};

// The family's own key of the screen settings: the scale of win animations in the win cycle.
struct WinCycleScaleSettings : Extension<Settings> {
    Point symbolWincycleAnimationScale{1, 1};
};

// What a family's choice chain shows and keeps. The reveal's assets are read every frame, from the choice made.
struct ChoiceChainAssets {
    std::string introMovie, introSound, loopMovie, loopSound;
    Word revealMovie, revealSound;
    // The main stage's act number is kept with its results and put back with them.
    bool holdAct = true;
};

// Builds "TransitionIntro", "PickLoop" and "PickReveal", chained in that order: an intro, a looping choice screen that ends
// once the host has answered the player's choice, and an into-bonus reveal of the choice that swaps the stages.
void BuildChoiceChain(Game& game, const ChoiceChainAssets& assets);

// The choice loop's own acknowledge rule: a press inside an area sends the choice to the host; true once it has answered.
bool ChooseArea(TransitionState& self);

// The digit of the choice, for assets named by it: "Bezel2".
std::string WithChoice(Game& game, std::string_view asset);

}  // namespace rw
