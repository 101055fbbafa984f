#pragma once

#include <optional>

#include "common/Library/State.h"
#include "core/Maybe.h"

// The story of twelve scenes in the free games: a next-award win plays its reel-3 intro over the scene's first picture,
// then the scene with its own sound and the roll-up of the win; the bonus banner strip tells the story along.
namespace rw {

// What the next-award intro keeps: `NextAwardIntro` of `MainStates`, `.Ext<NextAwardIntroState>()`.
struct NextAwardIntroState : Extension<State> {
    // The segment of reel 3 that holds the next-award symbol: the last one found, none before any was.
    Maybe<int> AwardSegment;
    double sceneStart = 0;
};

// What the scene keeps: `Scene` of `MainStates`, `.Ext<SceneState>()`.
struct SceneState : Extension<State> {
    double sceneStart = 0;
    bool RollupStarted = false;
};

// The start of the scene's roll-up of the next-award win, once its credit delay has passed.
void StartRollup(State& scene);

}  // namespace rw
