#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "families/QIM120/QIM120.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Lines from the frame on.
std::vector<std::string> From(const std::vector<std::string>& lines, int frame) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (std::stoi(line) >= frame) found.push_back(line);
    return found;
}

// Act 1 shows two respin symbols on reel 3 and one on reel 5 and pays nothing: the respin starts in place, reels 3 and 5
// alone spinning, started by the state's start and once more, under the highlight and the frozen banner's count of
// 1 + 3 × 2; it wins, and the next spin
// returns the banner area to the logo and the count to 1.
TEST(QIM120Roads, AnActWithoutAwardsRespinsTheReelsOfItsRespinSymbolsInPlace) {
    Play play(PackConfig("family-QIM120"), "PROTOTYPE/VRX");
    Game& game = play.game();
    play.Start("respin");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_THAT(play.States(), ElementsAre("Main:idle", "Main:wait", "Main:spin", "Main:animate", "Main:winCycle"))
        << "the spin state stays current between the acts";
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    const int respin = play.FrameOf("PlaySound \"RespinStart\"");
    ASSERT_GT(respin, 0);
    EXPECT_THAT(From(play.Lines({"event ReelSpinnerBuckUp"}), respin), SizeIs(4)) << "reels 3 and 5, twice";
    EXPECT_THAT(From(play.Lines({"event ReelSpinnerStart"}), respin), testing::IsEmpty()) << "no full start";
    EXPECT_THAT(From(play.Lines({"Slot.movie \"RespinHighlight\" 608 85 "}), respin), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(From(play.Lines({"Slot.movie \"RespinHighlight\" 1056 85 "}), respin), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(From(play.Lines({"Slot.movie \"RespinHighlight\" 160 85 "}), respin), testing::IsEmpty());
    EXPECT_THAT(From(play.Lines({"\"RespinFont\" \"X7\" 200 200"}), respin), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"RespinAnti3\""}), SizeIs(1)) << "reel 3 landed its respin symbols once";
    EXPECT_TRUE(game.BannerManager->frozen);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[3][1], 3) << "reel 3 landed the respin's M2";
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][1], 3) << "reel 1 stayed";

    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    play.Round("no-win");
    const RespinSymbols& respins = RespinSymbolsOf(game);
    EXPECT_EQ(respins.MainRespinCount, 1);
    EXPECT_FALSE(respins.RespinBannerActive);
    EXPECT_FALSE(game.BannerManager->frozen);
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
}

// A win with a respin symbol: its win cycle first, then the respin of reel 5 alone in a new start of the spin state.
TEST(QIM120Roads, AWinningActIsPresentedBeforeItsRespin) {
    Play play(PackConfig("family-QIM120"), "PROTOTYPE/VRX");
    play.Round("respin-win");
    const std::vector<std::string> states = play.States();
    const auto cycle = std::find(states.begin(), states.end(), "Main:winCycle");
    ASSERT_NE(cycle, states.end());
    EXPECT_NE(std::find(cycle, states.end(), "Main:spin"), states.end());
    const int respin = play.FrameOf("PlaySound \"RespinStart\"");
    EXPECT_GT(respin, play.FrameOf("state Main:winCycle"));
    EXPECT_THAT(From(play.Lines({"event ReelSpinnerBuckUp"}), respin), SizeIs(1));
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// The free games start their count from the main one: the first free spin respins reels 3 and 5, each respin symbol adding
// twice the main count.
TEST(QIM120Roads, TheFreeGamesRespinFromTheMainCount) {
    Play play(PackConfig("family-QIM120"), "PROTOTYPE/VRX");
    play.Start("bonus-respin");
    ASSERT_TRUE(play.Until("Bonus:idle"));
    const int bonus = play.FrameOf("swap Main Bonus");
    EXPECT_THAT(From(play.Lines({"\"RespinFont\" \"X1\""}), bonus), testing::Not(testing::IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"RespinStart\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"\"RespinFont\" \"X7\""}), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(play.game().BonusUtility->CurrentAct, 2);
}

}  // namespace
}  // namespace rw::test
