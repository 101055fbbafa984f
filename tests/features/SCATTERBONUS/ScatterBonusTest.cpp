/*
 * Checks which of two sets of movies and sounds a B1 scatter win uses, B1Scatter or B1Bonus,
 * depending on whether the act leads to another stage. The first two tests read the choice from
 * the trace of whole rounds. The last asks the win cycle, animate and award-parsing objects
 * directly, and compares their answers for other symbols with the sb-prefixed functions kept in
 * their extensions.
 */
#include <gmock/gmock.h>

#include "common/StageUtility.h"
#include "features/SCATTERBONUS/ScatterBonus.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;

// Reel 1 of the scatter windows shows B1 on its second row and F5 above it.
constexpr int BonusReel = 1, BonusRow = 2, OtherRow = 1;

TEST(ScatterBonus, AScatterThatOnlyPaysShowsItsScatterMoviesAndSound) {
    Play play(PackConfig("scatterbonus"));
    ASSERT_TRUE(play.Enter("scatter-pay", "Main:winCycle"));
    Game& game = play.game();
    EXPECT_FALSE(game.CurrentAct().nextStageKey);
    EXPECT_THAT(play.Lines({"PlaySound \"B1Scatter\""}), SizeIs(1));
    // The closing quote keeps B1ScatterCycle from counting here, so each movie has to be drawn in
    // its own right.
    EXPECT_THAT(play.Lines({"draw Main.movie \"B1Scatter\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"B1ScatterCycle\""}), Not(IsEmpty()));
    // Left without quotes on purpose of breadth: it rules out the bonus sound, the bonus movie and
    // its cycle movie together.
    EXPECT_THAT(play.Lines({"B1Bonus"}), IsEmpty());
    // Both scatters animate.
    EXPECT_THAT(play.Lines({"draw Main.movie \"B1Scatter\" 160 "}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"B1Scatter\" 384 "}), Not(IsEmpty()));
}

TEST(ScatterBonus, TheTriggerShowsItsBonusMoviesAndSoundAndTheFreeSpinsScattersOnlyPay) {
    Play play(PackConfig("scatterbonus"));
    ASSERT_TRUE(play.Enter("bonus-scatter", "Main:winCycle"));
    EXPECT_THAT(play.Lines({"Main.PlaySound \"B1Bonus\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Main.movie \"B1Bonus\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"B1BonusCycle\""}), Not(IsEmpty()));
    // This must be checked before the free spin is played, which adds B1Scatter lines to the same
    // trace.
    EXPECT_THAT(play.Lines({"B1Scatter"}), IsEmpty());
    // The free spin's three scatters lead nowhere: the scatter road in the bonus.
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    play.session.Step();
    EXPECT_FALSE(play.game().CurrentAct().nextStageKey);
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"B1Scatter\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"B1ScatterCycle\""}), Not(IsEmpty()));
}

TEST(ScatterBonus, AWinOfTheBetKeepsTheSuffixedMovieAndOtherSymbolsKeepTheEarlierChoices) {
    Play play(PackConfig("scatterbonus", R"(
[layout.WINCYCLE]
FLASH_BELOW_BET = "TRUE"
)"));
    play.Start("scatter-pay");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    // The act wins the bet and no more.
    ASSERT_EQ(game.CurrentAct().win, game.MainUtility->GetBet());
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_THAT(winCycle.GetMovieForPosition(BonusReel, BonusRow), Optional(std::string("B1ScatterCycle")));
    // A cell without the scatter must get exactly the answer of the function held in the
    // extension, whatever that is.
    EXPECT_EQ(winCycle.GetMovieForPosition(BonusReel, OtherRow),
              winCycle.Ext<ScatterBonusWinCycle>().sbGetMovieForPosition(BonusReel, OtherRow));
    Animate& animate = *game.MainStates.animate;
    EXPECT_EQ(animate.GetMovieForPosition(BonusReel, OtherRow),
              animate.Ext<ScatterBonusAnimate>().sbGetMovieForPosition(BonusReel, OtherRow));
    ParseAwards& parse = *game.MainUtility->parseAwards;
    // Type 1 gets the scatter suffix because this act leads to no further stage, while type 3 is
    // passed on unchanged.
    EXPECT_EQ(parse.GetWinSoundForSymbolType(1), "B1Scatter");
    EXPECT_EQ(parse.GetWinSoundForSymbolType(3), parse.Ext<ScatterBonusParse>().sbGetWinSoundForSymbolType(3));
}

}  // namespace
}  // namespace rw::test
