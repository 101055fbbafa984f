#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "devhost/Config.h"
#include "devhost/Session.h"

// A feature pack's configuration played on the development host, with every line of its trace ("<frame> <time> sound
// Main.PlaySound ..."), so that a test asserts what was drawn, played and raised, and when.
namespace rw::test {

namespace fs = std::filesystem;

// The repository's configurations, and one more of the test's own ("packtest") that extends one of them.
dev::Config PackConfig(const std::string& id, const std::string& extra = {});

struct Play {
    explicit Play(dev::Config loaded, std::string_view platform = "PROTOTYPE/VRX");
    ~Play();

    Game& game() { return *session.game; }

    // A spin press in the next frame: the space bar, or a tap on the touch screens' spin button.
    void Press();
    // Touches a point by pointer alone: pressed for one frame, then let go.
    void Tap(host::Point point);
    // Presses spin with the gaffe armed, for one frame.
    void Start(std::string_view gaffe);
    // The same, then plays until the round is back at rest.
    void Round(std::string_view gaffe, int frames = 20000);
    // The same, but ends once the round is over and waits for the next press without end: at rest, settled in the win
    // cycle of its last act, or in the win cycle after a bonus with the bonus win rolled up and paid in.
    void Settle(std::string_view gaffe, int frames = 20000);
    bool Settled();
    // Plays until the state ("Main:explode") is current; false when it never comes.
    bool Until(std::string_view state, int frames = 20000);

    // Starts the gaffe's round and plays one frame into the state; false when it never comes.
    bool Enter(std::string_view gaffe, std::string_view state);

    // The trace lines that hold every one of these texts, in order.
    std::vector<std::string> Lines(std::initializer_list<std::string_view> texts) const;
    // The frame of the first line holding the text, or -1.
    int FrameOf(std::string_view text) const;
    // The states entered, in order, as "Main:spin".
    std::vector<std::string> States() const;

    dev::Config config;
    dev::Session session;
    std::vector<std::string> trace;
};

// The fields after the name of the last trace line that draws it on the main stage: x, y, layer, scales, colour, source.
std::vector<std::string> LastDrawOf(const Play& play, std::string_view kind, std::string_view name);

// Plays the round out as a patient player, or until the state ("Bonus:PickRollup") is current: each pick that the game
// offers is touched as soon as it is, and a state that waits long for the player gets a spin press. With a state, false
// when it never comes.
bool PlayRoundPicking(Play& play, std::string_view until = {});

// What the game's error says once it stops with one, within the frames; "" when it plays on.
std::string ErrorWithin(Play& play, int frames = 2000);

// The states from the first that is named so on.
std::vector<std::string> From(std::vector<std::string> states, std::string_view first);

}  // namespace rw::test
