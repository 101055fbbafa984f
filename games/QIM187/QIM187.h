#pragma once

#include <string>
#include <vector>

#include "common/Library/Events.h"
#include "common/ReelSpinSound.h"

// The credit pick of QIM187 on the family's door pick: the bonus symbols of reels 1, 3 and 5 are the cells, the picked one
// reveals a credit frame and its win while the others dim to the options after the first, the win rolls up as a bonus, the
// character reacts to its size and an outro of the game's own hands the screen back.
namespace rw {

// Of the "PickLoop" state: the cells animate, from the loop's start to the outro's end; before, they rest.
struct PickCellLoop {
    bool inPickLoop = false;
};

// Of the "PickRevealOutro" state: the character's reaction to the pick win.
struct CharacterOutro {
    // The animation numbers for a small win, and for one of ten times the bet or more.
    std::vector<std::vector<int>> PickMovieNumbers = {{1, 2, 3}, {4, 5}};
    int EndCharacterNum = 0;
    // "PB", the dance prefix and the number; its movie and sound.
    std::string PickMovieName;
};

// What the game adds to the reel-spin sound: `game.ReelSpinSound->Ext<LastReelSpinEnd>()`.
struct LastReelSpinEnd : Extension<ReelSpinSound> {
    // On "ReelSpinnerDone", p1 the reel that came to rest: the last reel's landing ends the spin sound by the spin-sound
    // rules at once, not only as the spin state ends. On the bus as its body.
    GAME_HOOK(StopReelSpinOnSlam, void(const EventArgs& event));
};

}  // namespace rw
