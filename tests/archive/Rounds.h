#pragma once

#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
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
        // Until the older platform reads the spin key, the player presses only where a round asks: the preview's own test of
        // a press finds none.
        PlatformInput& input = *game().Platform->Input;
        if (!input.SpinPressed) input.SpinPressed = [](PlatformInput&) { return false; };
    }
    Game& game() { return *session.game; }
    template <class Condition>
    bool Until(Condition condition, int most = 40000) {
        for (int frame = 0; frame < most && !condition(); ++frame) session.Step();
        return condition();
    }
    bool Rests() { return session.AtRest() || session.AtRestInWinCycle(); }
    // The player's press at rest, as the platform's exit from idle or from the win cycle makes it: the finish act's answer
    // from the win cycle, the new bet's from idle. Then frames until the round rests again; the states it passed through.
    std::vector<std::string> Round(std::string_view gaffe) {
        Game& g = game();
        session.host.ArmGaffe(gaffe);
        trace.clear();
        const bool inCycle = g.CurrentMainState->Name == "winCycle";
        const std::string next = inCycle ? (*g.MainUtility->finishAct)(true) : (*g.MainUtility->newBet)();
        g.CurrentMainState = g.MainStates.Find(next);
        session.Step();
        // In the bonus the platform's exits from its idle and its resting win cycle start each free spin: the win cycle's
        // once it has run a frame of its own, since its flag that every award was shown is the last cycle's until it starts.
        std::string before;
        const auto pressInTheBonus = [&] {
            const std::string now = session.StateName();
            const bool started = std::exchange(before, now) == now;
            if (session.host.RequestPending() || !session.host.Transition().empty()) return;
            std::string spin = "invalid";
            if (now == "Bonus:idle") spin = (*g.BonusUtility->newBet)();
            const bool cycled = started && g.BonusUtility->allAwardsShown && !g.RollupPlayer->IsRollingUp();
            if (now == "Bonus:winCycle" && cycled) spin = (*g.BonusUtility->finishAct)(true);
            if (spin != "invalid") g.CurrentBonusState = g.SlotState->Lookup("Bonus", spin);
        };
        EXPECT_TRUE(Until([&] {
            pressInTheBonus();
            return Rests();
        })) << gaffe
            << " rests in " << session.StateName();
        std::vector<std::string> states;
        for (const std::string& line : trace)
            if (const std::size_t at = line.find(" state "); at != std::string::npos) states.push_back(line.substr(at + 7));
        return states;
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
