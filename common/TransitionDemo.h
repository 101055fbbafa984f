#pragma once

#include <optional>
#include <string>

#include "common/Library/State.h"
#include "core/List.h"
#include "core/Maybe.h"

namespace rw {

// `Demo` of `game.Transition`: a developer tool that plays the standard transitions in turn, in the stage where it started.
// While it loops, transitions swap no stages.
struct TransitionDemo : Kind<TransitionDemo> {
    using Kind::Kind;

    struct Handler {
        std::string transition;
        // Feeds the transition the values that it shows.
        Body<Game, void()> setUp;
        // The start members that the demo took from the transition and its inner state while it plays them.
        Maybe<BodyOf<&State::OnStateStart>> savedStart, savedInnerStart;
    };

    bool Looping = false, Exiting = false;
    // The handler playing, from 1; 0 before the first.
    int CurrentTransition = 0;
    List<Handler> TransitionHandlers;

    // The start of the host-driven transition "Demo", and its every frame.
    HOOK(DemoStart, void());
    HOOK(Demo, void());
    HOOK(Next, void());
    HOOK(Exit, void());
};

}  // namespace rw
