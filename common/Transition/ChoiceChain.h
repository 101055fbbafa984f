#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/TransitionState.h"
#include "core/Maybe.h"
#include "host/Screen.h"

// The bonus choice inside the transition into the free games: an intro, a looping choice screen that sends the player's
// choice to the host and ends once it has answered, and an into-bonus reveal of the choice that swaps the stages. The
// families that offer such a choice build it with their own areas, assets and steps.
namespace rw {

// One choice area in design-screen pixels; a point is inside only strictly within its four edges.
struct ChoiceArea : host::Rect {
    // Where the layout gives one, how visible the area is drawn.
    Maybe<double> alpha;
};

// The settings' choice areas, one per option in order: as many areas as the choice has options.
struct ChoiceSettings : Extension<Settings> {
    List<ChoiceArea> PickActivator;
};

// What a family's choice chain shows, takes and keeps. The reveal's assets are read every frame, from the choice made.
struct ChoiceChainAssets {
    std::string introMovie, introSound, loopMovie, loopSound;
    Word revealMovie, revealSound;
    // The main stage's act number is kept with its results and put back with them.
    bool holdAct = true;
    // The intro and loop movies are drawn at the settings' transition offset; else at the screen's corner.
    bool atTransitionOffset = true;
    // The loop's movie starts again each time it ends; else it plays once, for a movie that loops of itself.
    bool loopMovieLoops = true;
    // The areas offered, by option from 1: the settings' choice areas unless the family says otherwise.
    std::vector<Area> (*areas)(Game& game) = nullptr;
    // A choice is made where the left button is let go; else where it goes down.
    bool chooseOnRelease = false;
    // The family's own steps: before the intro's start, where the family may rebuild the intro's and the loop's components
    // (the chain's start rewinds them); after that start has held the results; once a choice is made (before it is sent);
    // after each request for it has gone to the host, sent again included; and once the host's answer is in and the
    // results are back.
    void (*onSetup)(Game& game) = nullptr;
    void (*onIntroStart)(Game& game) = nullptr;
    void (*onChosen)(Game& game) = nullptr;
    void (*onSent)(Game& game) = nullptr;
    void (*onAnswer)(Game& game) = nullptr;
    // The reveal swaps the stages this many seconds in (or at its end, if that comes first); none reads the layout's
    // "SWAP_STAGE_INTRO_TIME" of "PRESENTATION".
    Maybe<double> swapAfter;
    // The reveal's sound plays on after the reveal; else it stops with it.
    bool revealSoundEndures = true;
    // The three states' names, in chain order.
    std::string introName = "TransitionIntro", loopName = "PickLoop", revealName = "PickReveal";
    // A choice played on the stage it was offered on: the reveal swaps no stages and leads to this state.
    Maybe<std::string> revealLeadsTo;
    // The host's answer stays in the stage's results, for the family to put the held ones back when its feature ends.
    bool keepAnswer = false;
    // Where the choice made decides it: whether the host's answer stays, as keepAnswer.
    bool (*keepsAnswer)(Game& game) = nullptr;
    // A point on an area's edge counts as inside it.
    bool edgesInside = false;
    // A press is tested against every area in order: each that holds it is chosen and sent to the host in turn, and the
    // last stands. Else the first area that holds it is the choice.
    bool everyAreaHolding = false;
};

// Builds the intro, the loop and the reveal ("TransitionIntro", "PickLoop" and "PickReveal" unless named otherwise), chained
// in that order.
void BuildChoiceChain(Game& game, const ChoiceChainAssets& assets);

// The intro's one-shot sound, its second component, made an enduring one playing `sound`: it plays to its end into the states
// after the intro, and holds none of the intro's conditions. Only an intro that keeps its component list when it starts
// keeps the change.
void EnduringIntroSound(Game& game, std::string sound, std::string_view intro = "TransitionIntro");

// The choice loop's own acknowledge rule: a press inside an area sends the choice to the host; true once it has answered.
bool ChooseArea(TransitionState& self);

// The digit of the choice, for assets named by it: "Bezel2".
std::string WithChoice(Game& game, std::string_view asset);

// Whether the game is in the choice loop, the state that offers the choice's areas to a player.
bool InChoiceLoop(Game& game);

// The areas as the settings' choice areas give them.
std::vector<Area> SettingsChoiceAreas(Game& game);

// Choice areas read from the layout's tags, one per option in order, each by its LEFT, RIGHT, TOP and BOTTOM.
List<ChoiceArea> SceneChoiceAreas(host::Scenes& scenes, std::initializer_list<std::string_view> tags);
// The areas of the tags "PICK_CHOICE_1" to "PICK_CHOICE_<count>", each by its four edges and its ALPHA.
List<ChoiceArea> PickChoiceAreas(host::Scenes& scenes, int count);
// The same tags' four edges as screen positions: LEFT and RIGHT through the horizontal query, TOP and BOTTOM the vertical.
List<ChoiceArea> PickChoicePositions(host::Scenes& scenes, int count);

}  // namespace rw
