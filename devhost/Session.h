#pragma once

#include <map>
#include <memory>
#include <string>

#include "devhost/Config.h"
#include "devhost/DevHost.h"

namespace rw {
class Game;
}

namespace rw::dev {

// Key codes that the players and the window send, as the game names them.
inline constexpr int KeySpace = 32, KeyReturn = 13, KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyR = 82;

// Told just before and just after each of the game's own frames, for measurements that leave out the host's work.
struct FrameProbe {
    virtual ~FrameProbe() = default;
    virtual void Before(const class Session& session) = 0;
    virtual void After(const class Session& session) = 0;
};

// One game on the development host: boots it in the framework's order and runs it frame by frame.
class Session {
public:
    // The configuration outlives the session.
    Session(const Config& config, std::string_view platform, std::uint64_t seed, double fps = 60);
    Session(Config&&, std::string_view, std::uint64_t, double = 60) = delete;
    ~Session();

    DevHost host;
    std::unique_ptr<Game> game;
    const double fps;
    int frame = 0;
    // Times each state was entered, as "Main:spin".
    std::map<std::string, int> states;
    FrameProbe* probe = nullptr;

    // Settings, roots, modules of each stage, platform, first stage start, launch and the first bet.
    void Boot();
    // One frame: the clock, the host's answers, the game's frame or transition, and the end of this frame's input.
    void Step();

    // "Main:idle"; the stage alone when it has no state. Lasts until the next call.
    const std::string& StateName() const;
    std::string_view StageName() const;
    // The main stage's state while the main stage plays, as "idle" in "Main:idle"; empty otherwise.
    std::string_view MainStateName() const;
    // Whether the current stage had a state before the last frame and none after it.
    bool LostState() const { return lostState_; }
    // Whether the game is at rest in the main stage with nothing outstanding.
    bool AtRest() const;
    // Whether the last frame was drawn by the main idle state itself: the frame that enters a state is drawn by the one before.
    bool IdleDrew() const;
    // Whether the game rests in the main win cycle (or the one of its return from a bonus) with every award shown and nothing
    // under way: there a spin that won waits for the player's next press.
    bool AtRestInWinCycle() const;
    // At rest in the main win cycle with the credits paid in: a run may end there without a press, which would spin again.
    bool SettledInWinCycle();
    // In the main win cycle of the round's last act, rolling up or settled, or in the return from a bonus that leads into
    // one: a player who is done lets it run out.
    bool LastWinRunsOut();
    // In the win cycle of the return from a bonus while its roll-up runs.
    bool ReturnRollsUp() const;
    double StateSince() const { return stateSince_; }

private:
    void Observe();
    std::string lastState_;
    mutable std::string stateName_;
    double stateSince_ = 0;
    bool lostState_ = false;
    // The older generation's host-driven transitions are procedures that run beside its states, not in their place.
    bool transitionsBesideStates_ = false;
};

}  // namespace rw::dev
