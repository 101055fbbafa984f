// Whole rounds of the standard game on the older base, as its configuration gives it, on the development host: the press
// that the platform's exit makes, the new bet, the wait for the host, the reels, the award parsing and the presentation
// states, and the credit and win meters against the host's once the round rests.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "devhost/Config.h"
#include "devhost/Session.h"

namespace rw::test {
namespace {

using testing::Contains;

// Until the older base has its own, a return from the bonus that rests, given only where the module of the path has given
// none.
Ref<State> Rest(State& self) {
    return self.DeriveNextState("idle");
}

void ReturnFromBonusStandIn(Game& game) {
    if (game.MainStates.Find("returnFromBonus")) return;
    const Ref<ReturnFromBonus> back = game.Make<ReturnFromBonus>("returnFromBonus");
    back->exec = Rest;
    game.MainStates.returnFromBonus = back;
}

const Module modules[] = {
    {"tests/archive-rounds", "MainStates/MainReturnFromBonus", ReturnFromBonusStandIn},
};

dev::Config Playable(dev::Config config) {
    config.layers.push_back(Layer{"tests/archive-rounds"});
    return config;
}

// The standard layout with the preview of a win's paylines switched on.
dev::Config WithPreShow(dev::Config config) {
    config.layout = config.layout.Clone();
    config.layout.Set("PRESENTATION.PRESHOW.SHOW", Tree("TRUE"));
    return config;
}

struct RoundsOf : testing::Test {
    const dev::Config config;
    dev::Session session{config, "PROTOTYPE/VRX", 7};
    std::vector<std::string> trace;

    explicit RoundsOf(dev::Config played) : config(std::move(played)) {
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

struct ArchiveRounds : RoundsOf {
    ArchiveRounds() : RoundsOf(Playable(dev::LoadConfig("archive", dev::DefaultConfigFolder()))) {}
};

struct ArchivePreShowRounds : RoundsOf {
    ArchivePreShowRounds() : RoundsOf(WithPreShow(Playable(dev::LoadConfig("archive", dev::DefaultConfigFolder())))) {}
};

// The tumbling game: the maths flags give the tumbler, and each winning act explodes before the next one tumbles in.
struct ArchiveTumblingRounds : RoundsOf {
    explicit ArchiveTumblingRounds(std::string_view id = "archive-tumbling")
        : RoundsOf(Playable(dev::LoadConfig(std::string(id), dev::DefaultConfigFolder()))) {}
    int Acts() { return game().GameResults["Main"].acts.size(); }
};

struct ArchiveTumblingLiteRounds : ArchiveTumblingRounds {
    ArchiveTumblingLiteRounds() : ArchiveTumblingRounds("archive-tumbling-lite") {}
};

TEST_F(ArchiveRounds, RoundsWithoutAndWithWinsRestWithTheHostsCredits) {
    ASSERT_EQ(session.StateName(), "Main:idle");
    const Money before = session.host.GetCredits();
    EXPECT_THAT(Round("no-win"), Contains("Main:spin"));
    EXPECT_TRUE(Traced("event Mainwait:Start")) << "the game waited for the host's answer";
    EXPECT_EQ(session.StateName(), "Main:idle");
    EXPECT_LT(session.host.GetCredits(), before) << "the bet was paid";
    MetersAgree("no win", 0);

    const std::vector<std::string> small = Round("small-win");
    EXPECT_THAT(small, Contains("Main:animate"));
    EXPECT_THAT(small, Contains("Main:winCycle"));
    EXPECT_GT(MainWin(), 0);
    MetersAgree("a small win", MainWin());

    EXPECT_THAT(Round("big-win"), Contains("Main:animate"));
    MetersAgree("a big win", MainWin());

    EXPECT_THAT(Round("no-win"), Contains("Main:spin")) << "the press in the win cycle starts the next round";
    MetersAgree("no win after a win", 0);
}

TEST_F(ArchiveRounds, ABonusRoundGoesInAndComesBackWithTheHostsCredits) {
    const std::vector<std::string> states = Round("bonus");
    for (const char* state : {"Main:spin", "Main:bell", "Main:animate", "Main:winCycle", "Bonus:freeSpinMeterRollup", "Bonus:spin",
                              "Bonus:winCycle", "Main:returnFromBonus"})
        EXPECT_THAT(states, Contains(state));
    EXPECT_EQ(session.StateName(), "Main:idle");
    EXPECT_GT(game().BonusUtility->winMeter, MainWin()) << "the free spins won";
    MetersAgree("after the bonus", game().BonusUtility->winMeter);

    EXPECT_THAT(Round("small-win"), Contains("Main:winCycle"));
    MetersAgree("a win after the bonus", MainWin());
}

// With the preview switched on, a win on paylines shows them all before its cycle; a spin without a win shows nothing.
TEST_F(ArchivePreShowRounds, AWinOnPaylinesIsPreviewedBeforeItsCycle) {
    const std::vector<std::string> won = Round("small-win");
    EXPECT_THAT(won, Contains("Main:preShow"));
    EXPECT_THAT(won, Contains("Main:winCycle"));
    MetersAgree("a previewed win", MainWin());

    EXPECT_THAT(Round("big-win"), Contains("Main:preShow"));
    MetersAgree("a previewed big win", MainWin());

    const std::vector<std::string> lost = Round("no-win");
    EXPECT_THAT(lost, testing::Not(Contains("Main:preShow")));
    MetersAgree("no win after a preview", 0);
}

TEST_F(ArchiveTumblingRounds, CascadesExplodeActByActAndRestWithTheHostsCredits) {
    EXPECT_EQ(game().MainUtility->ReelSpinner, game().ReelTumbler);
    const std::vector<std::string> cascade = Round("cascade");
    EXPECT_GT(Acts(), 2);
    for (const char* state : {"Main:spin", "Main:animate", "Main:winCycle", "Main:explode"}) EXPECT_THAT(cascade, Contains(state));
    EXPECT_TRUE(Traced("Continue tumbling"));
    EXPECT_EQ(session.StateName(), "Main:idle");
    MetersAgree("a cascade", MainWin());

    // Cut after its first tumble: the last act wins, explodes, and the round rests with its symbols.
    const std::vector<std::string> cut = Round("cut-cascade");
    EXPECT_EQ(Acts(), 2);
    EXPECT_EQ(std::ranges::count(cut, "Main:explode"), 2);
    EXPECT_EQ(session.StateName(), "Main:idle");
    MetersAgree("a cut cascade", MainWin());

    EXPECT_THAT(Round("no-win"), testing::Not(Contains("Main:explode")));
    MetersAgree("no win", 0);
}

TEST_F(ArchiveTumblingRounds, TheFreeSpinsTumbleToo) {
    const std::vector<std::string> states = Round("bonus");
    for (const char* state : {"Main:bell", "Bonus:spin", "Bonus:explode", "Main:returnFromBonus"}) EXPECT_THAT(states, Contains(state));
    EXPECT_EQ(session.StateName(), "Main:idle");
    MetersAgree("after the bonus", game().BonusUtility->winMeter);
}

TEST_F(ArchiveTumblingLiteRounds, TheReducedPresentationBlowsTheWinsAwayUnderTheSharedExplosion) {
    EXPECT_TRUE(game().LITE);
    EXPECT_THAT(Round("cascade"), Contains("Main:explode"));
    EXPECT_TRUE(Traced("common_EXPLODE"));
    MetersAgree("a cascade", MainWin());
}

}  // namespace
}  // namespace rw::test
