#pragma once

#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "devhost/Config.h"
#include "devhost/Session.h"

namespace rw::test {

// A game of a configuration on the development host, played round by round.
struct Rounds {
    const dev::Config config;
    dev::Session session;
    std::vector<std::string> trace;

    explicit Rounds(dev::Config played, std::string_view platform = "PROTOTYPE/VRX")
        : config(std::move(played)), session(config, platform, 7) {
        session.host.recorder.trace = [this](const std::string& line) { trace.push_back(line); };
        session.Boot();
    }
    Game& game() { return *session.game; }
    template <class Condition>
    bool Until(Condition condition, int most = 40000) {
        for (int frame = 0; frame < most && !condition(); ++frame) session.Step();
        return condition();
    }
    bool Rests() { return session.AtRest() || session.AtRestInWinCycle(); }
    // The player's spin press at rest, which the platform's exit from idle or from the win cycle takes: the space bar, or on
    // a touch screen a tap released on the layout's spin button; then frames until the round rests again, the platform's
    // bonus exits starting each free spin. The states it passed through.
    std::vector<std::string> Round(std::string_view gaffe) {
        session.host.ArmGaffe(gaffe);
        trace.clear();
        PressSpin();
        EXPECT_TRUE(Until([&] { return session.host.RequestPending() || !Rests(); }, 3)) << gaffe << " starts no round";
        EXPECT_TRUE(Until([&] { return Rests(); })) << gaffe << " rests in " << session.StateName();
        std::vector<std::string> states;
        for (const std::string& line : trace)
            if (const std::size_t at = line.find(" state "); at != std::string::npos) states.push_back(line.substr(at + 7));
        return states;
    }
    void PressSpin() {
        dev::DevHost& host = session.host;
        if (host.platform != "SMARTPHONE" && host.platform != "TABLET") {
            host.PressKey(KEY_SPACE);
            session.Step();
            host.ReleaseKey(KEY_SPACE);
            return;
        }
        host.MoveMouse({host.GetSceneX("SPIN", {}) + host.GetSceneWidth("SPIN", {}) / 2,
                        host.GetSceneY("SPIN", {}) + host.GetSceneHeight("SPIN", {}) / 2});
        host.PressButton(MOUSE_LEFT);
        session.Step();
        host.ReleaseButton(MOUSE_LEFT);
        session.Step();
    }
    bool Traced(std::string_view text) const {
        return std::ranges::any_of(trace, [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // The meters at rest: the credits the host's, the win meter the round's win.
    void MetersAgree(std::string_view what, const Money& won) {
        EXPECT_EQ(game().MainUtility->credits, session.host.GetCredits()) << what;
        EXPECT_EQ(game().MainUtility->winMeter, won) << what;
    }
    Money MainWin() { return game().GameResults["Main"].win; }
};

struct RoundsOf : testing::Test, Rounds {
    using Rounds::Rounds;
};

}  // namespace rw::test
