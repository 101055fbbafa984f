#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"
#include "games/QIM182/QIM182.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

// The diamond: reels 1 and 5 a cell below the middle reel, 2 and 4 half a cell, each row a whole step below the one above.
TEST(QIM182Settings, TheReelsStandCentredOnTheMiddleOne) {
    Play play(PackConfig("game-QIM182", "[layout.REELS_TOP_LEFT]\nX = \"160\"\nY = \"60.5\"\n"));
    Settings& settings = ActiveSettings(play.game());
    const double top = 60;
    for (int s = 1; s <= 3; ++s) EXPECT_DOUBLE_EQ(settings.Cell(1, s).y, top + 136 * s) << s;
    for (int s = 1; s <= 4; ++s) EXPECT_DOUBLE_EQ(settings.Cell(2, s).y, top + 68 + 136 * (s - 1)) << s;
    for (int s = 1; s <= 5; ++s) EXPECT_DOUBLE_EQ(settings.Cell(3, s).y, top + 136 * (s - 1)) << s;
    EXPECT_DOUBLE_EQ(settings.Cell(5, 3).height.value_or(0), 136);
    EXPECT_DOUBLE_EQ(settings.Cell(4, 1).x, 160 + 3 * 224);
    EXPECT_EQ(settings.reelFade, 6);
    EXPECT_DOUBLE_EQ(settings.Ext<ReelFadePoint>().reelFadePosition.x, 160);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.transitionOffset.y, -80);
}

// In the bonus the logo is a banner of the rotation and stands 165 pixels right of the others; in the main stage it is drawn
// beside the reels on every frame while the banners rotate.
TEST(QIM182Banners, TheLogoStandsApartInEachStage) {
    Play play(PackConfig("game-QIM182"));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_FALSE(play.Lines({"Main.sprite \"LeftLogoBanner\" 10 200 "}).empty());
    EXPECT_THAT(play.Lines({"Main.sprite \"LeftLogoBanner\" 365 "}), IsEmpty());
    ASSERT_TRUE(play.Enter("anticipation-chain", "Bonus:idle"));
    BannerManager& banners = *play.game().BannerManager;
    banners.currentBanner = 1;
    banners.timer = play.game().Now();
    play.trace.clear();
    play.session.Step();
    EXPECT_FALSE(play.Lines({"Bonus.sprite \"LeftLogoBanner\" 365 0 "}).empty());
    EXPECT_THAT(play.Lines({"Main.sprite \"LeftLogoBanner\" 10 200 "}), IsEmpty());
}

// An award lifts the hold on the rotation and clears the count, without asking for the logo banner that no list holds: the
// missing-banner line would come on every frame of the win cycle.
TEST(QIM182Banners, AnAwardLiftsTheHoldWithoutReportingAMissingBanner) {
    Play play(PackConfig("game-QIM182"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    banners.frozen = true;
    banners.WIN_BANNER_QTY = 3;
    host::Award award;
    award.type = 2;
    banners.SetWinBanner(&award);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "M1");
    play.Round("ways-win");
    EXPECT_THAT(play.Lines({"does not exist"}), IsEmpty());
}

TEST(QIM182Transitions, TheCombinationsAreWholeWhereTheyCanBe) {
    EXPECT_EQ(CombinationsText(16), "2");
    EXPECT_EQ(CombinationsText(12), "1.5");
    EXPECT_EQ(CombinationsText(8), "1");
}

// The retrigger pop-up by the spins added and the meter before them; past the limit counts as reaching it, and the spins
// shown are those that still fit.
TEST(QIM182Transitions, TheRetriggerPopUpFollowsTheLimit) {
    Play play(PackConfig("game-QIM182"));
    Game& game = play.game();
    struct Case {
        int spins, meter, branch;
    };
    for (const Case c : {Case{8, 100, 1}, {24, 100, 2}, {16, 224, 3}, {0, 100, 4}, {5, 100, 4}, {16, 232, 3}, {8, 240, 4}}) {
        game.Ext<EightSpins>().retriggered = c.spins;
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), c.branch) << c.spins << " on " << c.meter;
    }
}

// The retrigger past the limit shows the eight spins that fit; the next one, at the limit, the limit reached.
TEST(QIM182Transitions, ARetriggerPastTheLimitShowsTheCappedPopUp) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(play.Until("Main:idle"));
    play.Start("past-limit");
    ASSERT_TRUE(play.Until("Bonus:Branch", 200000));
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    EXPECT_FALSE(play.Lines({"\"RetriggerNearMax\""}).empty());
    EXPECT_FALSE(play.Lines({"\"Popup3And4LimitNumbers\" \"8\""}).empty());
    EXPECT_THAT(play.Lines({"\"Popup1Numbers\""}), IsEmpty());
}

TEST(QIM182Awards, AWaysWinReadsTheAmountAWayAndTheWays) {
    Play play(PackConfig("game-QIM182"));
    Game& game = play.game();
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    host::Award award;
    award.type = 2;
    award.win = Money(1000);
    EXPECT_EQ(describe.DescribeWaysWin(award, 10), Cat("WIN ", game.MONETARY_FORMAT(Money(100)), " X 10 WAYS"));
    EXPECT_EQ(describe.DescribeWaysWin(award, 1), Cat("WIN ", game.MONETARY_FORMAT(Money(1000)), " X 1 WAY"));
    award.type = 9;
    EXPECT_EQ(describe.DescribeWaysWin(award, 4), Cat("SCATTER WIN ", game.MONETARY_FORMAT(Money(1000))));
}

// Three-digit counters are drawn smaller and lower, the meter also a little right.
TEST(QIM182Counters, ThreeDigitCountersShrink) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(play.Enter("anticipation-chain", "Bonus:idle"));
    play.game().BonusUtility->totalFreeSpinsMeter = 100;
    play.trace.clear();
    play.session.Step();
    EXPECT_FALSE(play.Lines({"Bonus.string \"Message\" \"100\" 251 32 0 0.75 0.75 1,0,1,1"}).empty());
    EXPECT_FALSE(play.Lines({"Bonus.string \"Message\" \"1\" 195 27 0 1 1"}).empty());
    EXPECT_FALSE(play.Lines({"Bonus.sprite \"FreeGameLabel\" 100 10"}).empty());
}

}  // namespace
}  // namespace rw::test
