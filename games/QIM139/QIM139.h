#pragma once

#include <optional>

#include "common/Library/State.h"
#include "core/Maybe.h"
#include "core/Tree.h"

// The door pick of QIM139 takes the place of the free games: the doors pulse until the player lets go over one, the picked
// door opens to a credit frame whose win rolls up, the others dim to what they held, the character dances by the size of
// the win and an outro leads back through the return from the bonus. The Vorpel movie replays on each move to the highest
// bet level.
namespace rw {

// "PickLoop": the doors wait for the player.
struct DoorPulseLoop : Kind<DoorPulseLoop, State> {
    using Kind::Kind;
    // The loop's picture; the intro's last frame draws it too, so that the doors show without a blank frame.
    HOOK(Render, void());
    // The layout's banner switch as the loop found it, given back when the outro ends.
    Maybe<Tree> drawBanners;
};

// "PickRollup": the picked door's credit frame counts the win up.
struct CreditFrameRollup : Kind<CreditFrameRollup, State> {
    using Kind::Kind;
    // The doors: the picked one's frame and win, the others dimmed with the options they held.
    HOOK(RenderPicks, void());
    // The credit frame of this reveal, from 1 to 4: its movie and its sound.
    int RevealFrame = 1;
};

// "PickRevealOutro": the character's animation, from 1 to 5.
struct CharacterDance : Kind<CharacterDance, State> {
    using Kind::Kind;
    int EndCharacterNum = 1;
};

// Of the platform's interface: the Vorpel movie has been set up paused, and whether it still is.
struct VorpelMovie {
    bool VorpelInit = false, VorpelPaused = false;
};

// Of the main utility: no bet level has changed since start-up, so the next change is the host's opening one.
struct VorpelStartUp {
    bool startUp = true;
};

}  // namespace rw
