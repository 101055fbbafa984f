#include <gmock/gmock.h>

#include <algorithm>

#include "families/QIM032/QIM032.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

const std::vector<std::string_view> PickStates = {
    "Main:PickIntro",       "Main:PickLoop",        "Main:PickRevealIntro",        "Main:PickReveal",
    "Main:PickRevealOutro", "Main:returnFromBonus", "Main:returnFromBonusWinCycle"};

// The settings loader prints the record's closing line; the family's module leaves it to the loader.
TEST(QIM032Settings, TheRecordSaysItLoadedOnce) {
    Play play(PackConfig("family-QIM032"));
    EXPECT_EQ(std::ranges::count(play.session.host.ConsoleLines(), std::string("Settings loaded")), 1);
}

// The pick act's win is paid once, however the layout credits the return: the pick pays its part as it reveals, and the
// return the rest. With the full post-roll-up switch the return used to pay the pick again, with both switches the whole
// act again; with neither, the rest never.
TEST(QIM032Pick, APickActIsPaidOnceWhateverThePostRollUpSwitches) {
    struct Case {
        std::string_view layout;
    };
    for (const Case& test :
         {Case{""}, Case{"[layout.PRESENTATION]\nPARTIAL_POST_ROLL_UP = \"FALSE\"\nPOST_ROLL_UP = \"TRUE\"\n"},
          Case{"[layout.PRESENTATION]\nPARTIAL_POST_ROLL_UP = \"FALSE\"\n"}, Case{"[layout.PRESENTATION]\nPOST_ROLL_UP = \"TRUE\"\n"}}) {
        Play play(PackConfig("family-QIM032", std::string(test.layout)));
        PlayPick(play, "safe-pick-loot");
        ASSERT_TRUE(Settled(play)) << test.layout;
        EXPECT_TRUE(InOrder(play.States(), PickStates)) << test.layout;
        EXPECT_EQ(CreditsGap(play), Money()) << test.layout;
        // The pick comes before the loot line's dance, which does not play; its award is gone on the return.
        EXPECT_EQ(play.FrameOf("state Main:VardleLineDance"), -1);
        for (const host::Award& award : play.game().CurrentAct().awards) EXPECT_THAT(award.involved, Not(IsEmpty()));
    }
}

// Touching reel 1 leaves the second and third options, times the bet, to the safes of reels 3 and 5; the touched safe shows
// the win of the picked options, two of them summed.
TEST(QIM032Pick, TheTouchedSafeShowsTheWinAndTheOthersTheLaterOptionsInReelOrder) {
    struct Case {
        std::string_view gaffe;
        int place;
        std::vector<std::string> texts;
    };
    for (const Case& test : {Case{"safe-pick", 0, {"\"250.00\" 272", "\"100.00\" 720", "\"500.00\" 1168"}},
                             Case{"safe-pick", 2, {"\"100.00\" 272", "\"500.00\" 720", "\"250.00\" 1168"}},
                             Case{"safe-pick-two", 1, {"\"100.00\" 272", "\"200.00\" 720", "\"150.00\" 1168"}}}) {
        Play play(PackConfig("family-QIM032"));
        PlayPick(play, test.gaffe, test.place);
        for (const std::string& text : test.texts)
            EXPECT_THAT(play.Lines({"SafeMeterFont", text}), Not(IsEmpty())) << test.gaffe << " " << text;
        EXPECT_EQ(CreditsGap(play), Money()) << test.gaffe;
    }
}

// The character throws money only for a win that no unchosen safe beats; a win equal to the best of them is beaten by none.
TEST(QIM032Pick, TheBestPickThrowsMoneyAndAWinOfNothingStillRunsEveryState) {
    struct Case {
        std::string_view gaffe;
        bool toss;
    };
    const std::string equal = "[gaffes.safe-pick-equal]\nstops = [12, 0, 12, 0, 26]\noptions = [5, 2, 5]\npicked = [0]\n";
    for (const Case& test :
         {Case{"safe-pick", false}, Case{"safe-pick-best", true}, Case{"safe-pick-nothing", false}, Case{"safe-pick-equal", true}}) {
        Play play(PackConfig("family-QIM032", equal));
        PlayPick(play, test.gaffe);
        EXPECT_TRUE(InOrder(play.States(), PickStates)) << test.gaffe;
        EXPECT_EQ(play.Lines({"PlaySound \"MoneyToss"}).empty(), !test.toss) << test.gaffe;
        EXPECT_EQ(play.Lines({"\"OwlMoneyThrow\""}).empty(), !test.toss) << test.gaffe;
    }
    Play nothing(PackConfig("family-QIM032"));
    PlayPick(nothing, "safe-pick-nothing");
    EXPECT_THAT(nothing.Lines({"\"Pick Bonus Complete\""}), Not(IsEmpty()));
}

// A bonus symbol in segment 3 stands under a safe drawn from below; in segments 1 and 2 from above.
TEST(QIM032Pick, ASafeIsDrawnFromBelowOnlyOnTheLowestRow) {
    Play play(PackConfig("family-QIM032"));
    ASSERT_TRUE(play.Enter("safe-pick", "Main:PickLoop"));
    EXPECT_THAT(play.Lines({"\"PickSafeAbove\" 160"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"PickSafeBelow\" 608"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"PickSafeBelow\" 1056"}), Not(IsEmpty()));
    EXPECT_EQ(PickOf(play.game()).scatterPos, (std::map<int, int>{{1, 1}, {3, 3}, {5, 3}}));

    Play middle(PackConfig("family-QIM032", "[gaffes.safe-pick-middle]\nstops = [12, 0, 13, 0, 26]\noptions = [5, 2, 10]\npicked = [0]\n"));
    ASSERT_TRUE(middle.Enter("safe-pick-middle", "Main:PickLoop"));
    EXPECT_EQ(PickOf(middle.game()).scatterPos[3], 2);
    EXPECT_THAT(middle.Lines({"\"PickSafeAbove\" 608"}), Not(IsEmpty()));
    EXPECT_THAT(middle.Lines({"\"PickSafeBelow\" 608"}), IsEmpty());
}

// A pick act whose pick reels never showed the bonus symbol offers no safe: the loop goes on instead of waiting for ever,
// and the pick is paid.
TEST(QIM032Pick, APickWithNoSafeToTouchGoesOnAndPays) {
    Play play(PackConfig("family-QIM032"));
    PlayPick(play, "safe-pick-no-safes");
    ASSERT_TRUE(Settled(play));
    EXPECT_TRUE(InOrder(play.States(), PickStates));
    EXPECT_EQ(CreditsGap(play), Money());
}

// In a tournament the safes' values are the host's money text, in full, where the short format would cut them.
TEST(QIM032Pick, ATournamentPickShowsTheSafesInTheHostsMoneyFormat) {
    struct Case {
        std::string_view wallet, text;
    };
    const std::string large = "[gaffes.safe-pick-large]\nstops = [12, 0, 12, 0, 26]\noptions = [500, 2, 10]\npicked = [0]\n";
    for (const Case& test : {Case{"", "\"25K\""}, Case{"[wallet.tournament]\nspins = 5\nseconds = 600\n", "\"25,000.00\""}}) {
        Play play(PackConfig("family-QIM032", large + std::string(test.wallet)), "TABLET/VRX");
        PlayPick(play, "safe-pick-large", 1);
        ASSERT_TRUE(Settled(play)) << test.wallet;
        EXPECT_THAT(play.Lines({"SafeMeterFont", std::string(test.text)}), Not(IsEmpty())) << test.wallet;
        EXPECT_EQ(CreditsGap(play), Money()) << test.wallet;
    }
}

// On the social publisher a level gained with the pick shows its pop-up from the return, once the roll-up is over.
TEST(QIM032Pick, ALevelGainedWithThePickShowsFromTheReturn) {
    Play play(PackConfig("family-QIM032", "[wallet]\nxp_per_level = 1000\n"), "TABLET/VRX");
    PlayPick(play, "safe-pick");
    for (int frame = 0; frame < 300 && play.session.StateName() != "Main:levelUp"; ++frame) play.session.Step();
    EXPECT_TRUE(InOrder(play.States(), {"Main:PickRevealOutro", "Main:returnFromBonusWinCycle", "Main:levelUp"}));
}

// The dance, then the pointing line, then the win; a spin press cuts the dance, and the pointing ends at once.
TEST(QIM032Dance, TheCharacterDancesAndPointsUnlessSpinCutsTheDance) {
    Play played(PackConfig("family-QIM032"));
    played.Round("loot-win");
    EXPECT_TRUE(InOrder(played.States(), {"Main:VardleLineDance", "Main:VardleLinePointing", "Main:preShow"}));
    EXPECT_THAT(played.Lines({"PlaySound \"OwlPointing"}), Not(IsEmpty()));

    Play cut(PackConfig("family-QIM032"));
    ASSERT_TRUE(cut.Enter("loot-win", "Main:VardleLineDance"));
    cut.Press();
    cut.session.Step();
    cut.session.host.ReleaseKey(dev::KeySpace);
    ASSERT_TRUE(cut.Until("Main:VardleLinePointing", 5));
    EXPECT_TRUE(cut.Until("Main:preShow", 3));
    EXPECT_THAT(cut.Lines({"PlaySound \"OwlPointing"}), IsEmpty());
    EXPECT_THAT(cut.Lines({"StopSound \"OwlDance"}), Not(IsEmpty()));
}

// The game starts at its maximum of ten lines, against the twenty the panel assumes: the sign turns on the first frame.
TEST(QIM032Panel, TheSignTurnsWhenTheLinesReachTheirMaximum) {
    Play play(PackConfig("family-QIM032"));
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
    // Once as the sign starts to turn, once as its first half ends.
    EXPECT_EQ(play.Lines({"PlaySound \"SignTurn\""}).size(), 2u);
    EXPECT_THAT(play.Lines({"PlaySound \"OwlMaxBet"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"OwlHLBB\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"OwlBBHL\""}), Not(IsEmpty()));
    EXPECT_FALSE(play.game().MainUtility->Ext<OwlSignTurn>().shouldHLBBplay) << "both halves have played";
}

}  // namespace
}  // namespace rw::test
