#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "families/QIM173/QIM173.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"
#include "features/PICKBONUS/PickBonus.h"
#include "tests/features/PICKBONUS/Picks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

void ExpectHostsWinPaid(Play& play) {
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    ASSERT_TRUE(play.session.AtRest());
    Game& game = play.game();
    EXPECT_EQ(game.MainUtility->winMeter, play.session.host.spins().back().main.win);
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
}

// The family's reels span two cells of the window, but the host's grid has a stop for each of its half columns, numbered a
// cell to a reel: an answer whose two agree plays, one whose half-column stop differs is refused.
TEST(QIM173Spin, TheActsStopsAreComparedWithItsGridInTheHostsNumbering) {
    Play play(PackConfig("family-QIM173"));
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    Game& game = play.game();
    StageUtility& main = *game.MainUtility;
    EXPECT_NO_THROW((*main.ReelSpinner->Start)());
    ++game.CurrentAct().stops[9];
    EXPECT_THAT([&] { (*main.ReelSpinner->Start)(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("stops independent reel 9 at 5 but its independentStops put it at 4")));
}

// A landing half plays its block's stop at the centre, or panned by its column where the layout spreads the stops.
TEST(QIM173Spin, ALandingHalfPansItsStopByItsColumnWhereTheLayoutSpreadsThem) {
    Play play(PackConfig("family-QIM173"));
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    Game& game = play.game();
    std::vector<std::string> stops;
    play.session.host.recorder.trace = [&](const std::string& line) {
        if (const std::size_t at = line.find("ReelStop"); at != std::string::npos) std::erase(stops.emplace_back(line.substr(at)), '"');
    };
    for (const auto& [spread, expected] :
         {std::pair(false, std::vector<std::string>{"ReelStop1 pan=0", "ReelStop2 pan=0", "ReelStop3 pan=0"}),
          {true, {"ReelStop1 pan=-1", "ReelStop2 pan=-0.2", "ReelStop3 pan=0.6"}}}) {
        game.LYT.Set("SOUND.PAN_REEL_STOP", Tree(spread));
        stops.clear();
        for (const int column : {1, 3, 5}) CellRecord(game, column, 1).OnSpinDone();
        EXPECT_EQ(stops, expected) << spread;
    }
}

// The free games play through, a retrigger too, and back to the main game: the main bell shows the awarded banner, while
// the bonus rings the framework's bell, which shows none.
TEST(QIM173Bonus, TheFreeGamesPlayThroughUnderTheFrameworksBonusBell) {
    for (const std::string_view gaffe : {"bonus", "retrigger"}) {
        Play play(PackConfig("family-QIM173"));
        play.Settle(gaffe);
        EXPECT_TRUE(play.Settled()) << gaffe;
        const std::vector<std::string> states = play.States();
        EXPECT_THAT(states, testing::Contains("Main:bell")) << gaffe;
        EXPECT_THAT(states, testing::Contains("Bonus:spin")) << gaffe;
        EXPECT_THAT(states, testing::Contains("Main:returnFromBonusWinCycle")) << gaffe;
        EXPECT_FALSE(play.Lines({"draw Main.movie \"FGAwardedBanner\""}).empty()) << gaffe;
        EXPECT_TRUE(play.Lines({"draw Bonus.movie \"FGAwardedBanner\""}).empty()) << gaffe;
        if (gaffe == "retrigger") {
            EXPECT_THAT(states, testing::Contains("Bonus:bell"));
        }
    }
}

// The halves draw their symbols in one go while the reel's drawers keep their bodies: what they draw, and the reel's clip
// that they leave, must be what a layer around the reel's DrawSymbol sees drawn one symbol at a time.
TEST(QIM173Spin, HalvesDrawAlikeWhetherOrNotALayerWrapsTheReelsDrawer) {
    Play play(PackConfig("family-QIM173"));
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    for (int frame = 0; frame < 12; ++frame) play.session.Step();
    Game& game = play.game();
    const auto drawHalves = [&] {
        dev::DrawList& draws = play.session.host.recorder.draws;
        draws.clear();
        VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
        for (int column = 1; column <= 6; ++column)
            for (int half = 1; half <= 2; ++half) {
                Column above{visible.Above[column][half]}, below{visible.Below[column][half]};
                game.Reel->Draw(CellRecord(game, column, half), visible[column], above, below);
            }
        std::vector<std::string> seen;
        for (const dev::DrawCall& call : draws)
            seen.push_back(fmt::format("{} {} {} {} {}", call.name, call.place.x, call.place.y, call.place.layer,
                                       call.source ? fmt::format("cut {} {}", call.source->top, call.source->bottom) : "whole"));
        const YWindow clip = game.Reel->Ext<IndependentReel>().window;
        seen.push_back(fmt::format("clip {} {}", clip.top, clip.bottom));
        return seen;
    };
    const std::vector<std::string> own = drawHalves();
    ASSERT_THAT(own, testing::Contains(testing::HasSubstr(" cut "))) << "some symbols are cut at their window";

    static int asked;
    asked = 0;
    game.Reel->DrawSymbol.Wrap([](Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                  double symbolOffset, bool noClip) {
        ++asked;
        return previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    });
    EXPECT_EQ(drawHalves(), own);
    EXPECT_GE(asked, 12 * 2);
}

// Options 10 bets, x2, 5 bets: the pick pays 15 bets three times over, whichever objects are touched.
TEST(QIM173Pick, OnePickATierUnderOneMusicAndTheHostsTotalPaidOnce) {
    Play play(PackConfig("family-QIM173"));
    play.Start("pick");
    PickObjects(play, 1, {4});
    PickObjects(play, 2, {1});
    PickObjects(play, 3, {3});
    Game& game = play.game();
    const PickBonus& pick = PickBonusOf(game);
    EXPECT_EQ(pick.CurrentMultiplierValue, 3);
    EXPECT_EQ(pick.CurrentCreditValue, game.Stage->GetBet() * Money(15));
    ExpectHostsWinPaid(play);
    EXPECT_THAT(
        From(play.States(), "Main:PickIntro"),
        ElementsAre("Main:PickIntro", "Main:PickLoop", "Main:PickReveal", "Main:PickTierTransition", "Main:PickLoop", "Main:PickReveal",
                    "Main:PickTierTransition", "Main:PickLoop", "Main:PickReveal", "Main:PickRollup", "Main:PickOutro", "Main:idle"));
    for (const std::string_view counter : {"\"PicksRemaining3\"", "\"PicksRemaining2\"", "\"PicksRemaining1\""})
        EXPECT_THAT(play.Lines({"sprite", counter}), Not(IsEmpty())) << counter;
    EXPECT_THAT(play.Lines({"sprite", "PicksRemaining0"}), IsEmpty());
    // The counter turns half-way through the first 1.5 s tier movie, with the objects.
    EXPECT_NEAR(play.FrameOf("\"PicksRemaining2\"") - play.FrameOf("state Main:PickTierTransition"), 45, 5);
    // The intro's sound plays on into the pick; one music through every tier, and one tier movie for each change.
    EXPECT_THAT(play.Lines({"StopSound \"PickIntro\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"TierTransition\""}).size(), 3u);
    EXPECT_EQ(play.Lines({"PlaySound \"PickUnderscore\""}).size(), 1u);
    EXPECT_EQ(play.Lines({"movie \"1To2Transition\""}).size(), 0u);
    EXPECT_THAT(play.Lines({"movie \"TierTransition\""}), Not(IsEmpty()));
    // The picked multiplier shows its plain loop on its numbered frame, with no value; the unpicked credits their dim frame.
    EXPECT_THAT(play.Lines({"sprite \"PickMultiplierLoop\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"MultiplierFrame2\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"CreditFrameDim\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"string \"PickFontDim\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"MultiplierFrame3Dim\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"PickMultiplierLoopx"}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"PickReveal\""}).size(), 3u);
}

// A picked list of two ends the pick with its second pick, though the layout has a third tier.
TEST(QIM173Pick, TheLastPickOfTheListEndsThePick) {
    Play play(PackConfig("family-QIM173"));
    play.Start("pick-short");
    PickObjects(play, 1, {1});
    PickObjects(play, 2, {2});
    EXPECT_TRUE(PickBonusOf(play.game()).EndPick);
    ExpectHostsWinPaid(play);
    EXPECT_THAT(From(play.States(), "Main:PickIntro"),
                ElementsAre("Main:PickIntro", "Main:PickLoop", "Main:PickReveal", "Main:PickTierTransition", "Main:PickLoop",
                            "Main:PickReveal", "Main:PickRollup", "Main:PickOutro", "Main:idle"));
}

// The host splits the pick win over two awards that carry the picked list, the smaller share first: at the intro's end the
// act holds the host's win again, once, and each pick award the host's share; the meters end at what the host paid.
TEST(QIM173Pick, SeveralPickAwardsBookThePickWinOnce) {
    Play play(PackConfig("family-QIM173"));
    play.session.host.spoil = [](std::string_view stage, host::StageResult& result) {
        if (stage != "Main") return;
        List<host::Award>& awards = result.acts[1].awards;
        const auto pick = std::find_if(awards.begin(), awards.end(), IsPickAward);
        if (pick == awards.end()) return;
        host::Award share = *pick;
        share.win = pick->win / Money(3);
        pick->win -= share.win;
        List<host::Award> split{share};
        for (host::Award& award : awards) split.push_back(std::move(award));
        awards = std::move(split);
    };
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickIntro"));
    const host::Act& paid = play.session.host.spins().back().main.acts[1];
    const auto shares = [](const host::Act& act) {
        std::vector<Money> wins;
        for (const host::Award& award : act.awards)
            if (IsPickAward(award)) wins.push_back(award.win);
        return wins;
    };
    ASSERT_EQ(shares(paid).size(), 2u);
    ASSERT_TRUE(IsPickAward(paid.awards[1]));
    Game& game = play.game();
    const Act& act = game.CurrentAct();
    EXPECT_EQ(act.win, paid.win - PickBonusOf(game).Win) << "held back from the win cycle";
    EXPECT_EQ(PickBonusOf(game).Win, shares(paid)[0] + shares(paid)[1]);
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    EXPECT_EQ(act.win, paid.win);
    EXPECT_EQ(shares(act), shares(paid));
    for (const int tier : {1, 2, 3}) PickObjects(play, tier, {1});
    ExpectHostsWinPaid(play);
}

// The pick blocks rest as big symbols until the outro: it lights the first award's blocks again and lets the trigger blocks
// rest cell by cell.
TEST(QIM173Pick, TheOutroLightsTheFirstAwardAndTheTriggerBlocksRestAsCells) {
    Play play(PackConfig("family-QIM173"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickIntro"));
    play.session.Step();
    Game& game = play.game();
    const BlockUtility& blocks = BlocksOf(game);
    const List<host::Award>& awards = game.CurrentAct().awards;
    ASSERT_TRUE(IsPickAward(awards[1]));
    EXPECT_THAT(BlocksOf(awards[1]), ElementsAre(0, 1));
    EXPECT_EQ(blocks.BigSymbols, (BlockFlags{{true, true, false, false, false, false}}));
    EXPECT_EQ(blocks.InactiveBlocks, BlockFlags::All(true));
    for (const int tier : {1, 2, 3}) PickObjects(play, tier, {1});
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    play.session.Step();
    EXPECT_EQ(blocks.BigSymbols, BlockFlags::All(false));
    EXPECT_EQ(blocks.InactiveBlocks, (BlockFlags{{false, false, true, true, true, true}}));
    EXPECT_EQ(game.Utility().CurrentAward, 1);
}

// An idle-music timer that is pending as the pick begins is dropped with the intro: it does not fire during the pick.
TEST(QIM173Pick, APendingIdleTimerDoesNotFireInThePick) {
    Play play(PackConfig("family-QIM173"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickIntro"));
    Game& game = play.game();
    int inactive = 0;
    game.Event->Register("Inactive:Start", Callback::Capturing([&inactive](Game&, const EventArgs&) { ++inactive; }));
    game.Event->TriggerOnCondition("Inactive:Start", true, 4);
    for (const int tier : {1, 2, 3}) PickObjects(play, tier, {1});
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    EXPECT_EQ(inactive, 0);
}

// The outro's texts fade in after 0.3 s, stay, and are gone again after 1.8 s while the movie still plays.
// The end of an act holds for a big-win pop-up by the act's win against the big-win threshold, and after a pick against the
// bonus-win threshold instead.
TEST(QIM173Pick, AfterAPickTheBonusThresholdDecidesTheBigWinHold) {
    struct Case {
        bool afterPick;
        int big, bonus;
        bool holds;
    };
    Play play(PackConfig("family-QIM173"), "TABLET/VRX");
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    game.CurrentAct().win = game.Stage->GetBet().Scaled(10);
    LevelUpPopup& popups = *LevelUpPopups(game);
    for (const Case& c : {Case{false, 5, 20, true}, Case{true, 5, 20, false}, Case{true, 20, 5, true}}) {
        PickBonusOf(game).AfterPick = c.afterPick;
        popups.BigWinThreshold = c.big;
        popups.BonusWinThreshold = c.bonus;
        popups.BigWinPopupDone = false;
        EXPECT_EQ(game.MainUtility->finishAct->PlatformCanGoToNextAct(), !c.holds) << c.afterPick << " " << c.big << " " << c.bonus;
    }
}

TEST(QIM173Pick, TheOutroTextsFadeByTheLayoutsTimes) {
    Play play(PackConfig("family-QIM173"));
    play.Start("pick");
    for (const int tier : {1, 2, 3}) PickObjects(play, tier, {1});
    ASSERT_TRUE(play.Until("Main:idle"));
    const int start = play.FrameOf("state Main:PickOutro");
    // By frame of the outro: the alpha of the total's colour, the third word from the end.
    std::map<int, std::string> alphaAt;
    for (const std::string& line : play.Lines({"string \"TotalBonusWin\""})) {
        std::istringstream words(line);
        std::vector<std::string> all{std::istream_iterator<std::string>(words), {}};
        const std::string& colour = all[all.size() - 3];
        alphaAt[std::stoi(line) - start] = colour.substr(0, colour.find(','));
    }
    ASSERT_FALSE(alphaAt.empty());
    EXPECT_EQ(alphaAt.begin()->second, "0");
    EXPECT_EQ(alphaAt.at(60), "1") << "1 s in";
    EXPECT_EQ(alphaAt.rbegin()->second, "0");
}

}  // namespace
}  // namespace rw::test
