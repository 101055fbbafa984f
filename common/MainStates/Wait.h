#pragma once

#include "common/Library/State.h"

namespace rw {
namespace host {
struct Act;
struct StageResult;
}  // namespace host

// `wait` of the main states, which the bonus uses too: holds the game while the host has not answered the spin request,
// shows a server error, and gives up after a time.
struct Wait : Kind<Wait, State> {
    using Kind::Kind;

    // Seconds without an answer, and seconds that a server error shows, before the game returns to idle.
    double MaxWaitTime = 10;
    double MaxErrorMsgTime = 10;

    // The length of the strip that an act's stop on a reel counts on, which an answer's stop must lie within; 0 where the act
    // does not stop that reel on a strip that the game knows now. By default the stage's own strip.
    HOOK(StopCount, int(const host::Act& act, int reel));
    // What else an answer must hold for the stage's reels to show it, refused as CheckAnswer refuses; nothing by default.
    HOOK(CheckShown, void(const host::StageResult& result));
    // Shows the text once the wait has lasted `lower` seconds, blinking off every third second when asked, and gives up
    // after `upper`: "wait", or "idle" once it gave up.
    HOOK(ShowTimedMessage, std::string(std::string_view text, bool blinking, double lower, double upper));
};

// Refuses, with an Error, a host's answer that no game can play: numbers near the limit of int, a stage that the game has not,
// a negative number of spins, a stop outside its strip (by `StopCount` of the wait state given), and what `CheckShown` refuses.
void CheckAnswer(Wait& self, const host::StageResult& result);

// On the main record: the main new bet took the bet from the credit meter before the host answered. A wait that comes
// to nothing gives it back by showing the host's credits again; layers whose new bet takes no bet leave it unset.
struct BetOnMeter {
    bool taken = false;
};

}  // namespace rw
