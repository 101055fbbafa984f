// Whole rounds of the standard game on the older base, as its configuration gives it, on the development host: the press
// that the platform's exit makes, the new bet, the wait for the host, the reels, the award parsing and the presentation
// states, and the credit and win meters against the host's once the round rests.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "tests/archive/Rounds.h"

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

}  // namespace

dev::Config Playable(dev::Config config) {
    config.layers.push_back(Layer{"tests/archive-rounds"});
    return config;
}

namespace {

// The standard layout with the preview of a win's paylines switched on.
dev::Config WithPreShow(dev::Config config) {
    config.layout = config.layout.Clone();
    config.layout.Set("PRESENTATION.PRESHOW.SHOW", Tree("TRUE"));
    return config;
}

struct ArchiveRounds : RoundsOf {
    ArchiveRounds() : RoundsOf(Playable(dev::LoadConfig("archive", dev::DefaultConfigFolder()))) {}
};

struct ArchivePreShowRounds : RoundsOf {
    ArchivePreShowRounds() : RoundsOf(WithPreShow(Playable(dev::LoadConfig("archive", dev::DefaultConfigFolder())))) {}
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

}  // namespace
}  // namespace rw::test
