#include <gmock/gmock.h>

#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "features/CONNECTINGWILDS/ConnectingWilds.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/features/TUMBLING/TraceLines.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int WW = 0, M3 = 4, F6 = 7;

const WildConnections& ConnectionOf(Game& game) {
    return *game.CurrentAct().Ext<ConnectingAct>().WildConnections;
}

TEST(ConnectingWilds, ConnectorsSoundAsTheyLandAndTheCellsBetweenTurnAfterTheIntro) {
    Play play(PackConfig("connectingwilds"));
    Game& game = play.game();
    play.Start("connect");
    ASSERT_TRUE(play.Until("Main:CWTransform"));
    // The left connector on reel 1 sounded as it landed, the right one on reel 4 after it; both reels turned smart.
    const int left = play.FrameOf("PlaySound \"LeftConnectorLand\""), right = play.FrameOf("PlaySound \"RightConnectorLand\"");
    ASSERT_GE(left, 0);
    EXPECT_GT(right, left);
    EXPECT_TRUE(game.SpinnerState[1]->smartReel);
    EXPECT_TRUE(game.SpinnerState[4]->smartReel);
    EXPECT_FALSE(game.SpinnerState[2]->smartReel);
    play.session.Step();
    const WildConnections& connection = ConnectionOf(game);
    EXPECT_TRUE(connection.exist);
    EXPECT_THAT(play.Lines({"PlaySound \"ConnectTransform\""}), SizeIs(1));
    // The connectors turned at once and hide under their movies; the cells between keep theirs under the intro.
    const Grid<int>& visible = game.MainUtility->VisibleSymbols;
    Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    EXPECT_EQ(visible[1][2], WW);
    EXPECT_EQ(visible[4][2], WW);
    EXPECT_FALSE(cells[1][2].show);
    EXPECT_EQ(visible[2][2], M3);
    EXPECT_EQ(visible[3][2], F6);
    EXPECT_THAT(play.Lines({"draw Main.movie \"ConnectLeft\" 160 309"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Main.movie \"ConnectRight\" 832 309"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Main.movie \"ConnectMidIntro\""}), SizeIs(2));

    // The intro (0.6 s) ends: the cells between turn and play the mid movie until it ends (1.2 s).
    for (int frame = 0; frame < 40; ++frame) play.session.Step();
    EXPECT_EQ(visible[2][2], WW);
    EXPECT_EQ(visible[3][2], WW);
    EXPECT_THAT(play.Lines({"draw Main.movie \"ConnectMid\" 384 309"}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    const int start = play.FrameOf("state Main:CWTransform");
    EXPECT_NEAR((play.FrameOf("state Main:animate") - start) / 60.0, 1.8, 0.1);
    // The left connector stays hidden under its movie to the state's last frame; only the state's end shows it again.
    EXPECT_FALSE(AnyHolds(LinesIn(play, "Main:CWTransform"), "draw Main.sprite \"WW\" 160 309"));
    EXPECT_FALSE(ConnectionOf(game).exist);
    for (int reel = 1; reel <= 5; ++reel) EXPECT_TRUE(cells[reel][2].show);
    EXPECT_EQ(cells[1][2].name, "WW");
    // The win goes on as the spin state chose it; the win is the wild's, so the animate state plays no overlay sound.
    EXPECT_THAT(From(play.States(), "Main:spin"), ElementsAre("Main:spin", "Main:CWTransform", "Main:animate", "Main:winCycle"));
    EXPECT_EQ(game.MainUtility->highestWin, WW);
    EXPECT_THAT(play.Lines({"ConnectOverlay"}), IsEmpty());
    // The end of the spin state stopped the spin sound and both landing sounds.
    EXPECT_THAT(play.Lines({"StopSound \"LeftConnectorLand\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"StopSound \"RightConnectorLand\""}), Not(IsEmpty()));
}

TEST(ConnectingWilds, ARightConnectorBeforeAnyLeftIsSilentAndConnectsNothing) {
    Play play(PackConfig("connectingwilds"));
    Game& game = play.game();
    play.Round("right-first");
    EXPECT_THAT(play.Lines({"PlaySound \"RightConnectorLand\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"LeftConnectorLand\""}), SizeIs(1));
    EXPECT_THAT(play.States(), Not(Contains("Main:CWTransform")));
    EXPECT_FALSE(game.SpinnerState[1]->smartReel);
    EXPECT_TRUE(game.SpinnerState[3]->smartReel);
    // A new spin clears the left-landed flag.
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_FALSE(game.Ext<ConnectorLanding>().leftLanded);
}

TEST(ConnectingWilds, WithoutAnIntroTheCellsBetweenTurnAtTheStart) {
    Play play(PackConfig("connectingwilds", "[layout.GAME_FEATURE.CONNECTING_WILDS.TRANSFORM_ASSETS]\nMID_INTRO = \"NoIntro\"\n"));
    Game& game = play.game();
    play.Start("connect-top");
    ASSERT_TRUE(play.Until("Main:CWTransform"));
    play.session.Step();
    for (int reel = 2; reel <= 5; ++reel) EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][1], WW) << reel;
    EXPECT_THAT(play.Lines({"draw Main.movie \"ConnectMid\" 608 85"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"NoIntro"}), IsEmpty());
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_NEAR((play.FrameOf("state Main:animate") - play.FrameOf("state Main:CWTransform")) / 60.0, 1.2, 0.1);
}

TEST(ConnectingWilds, TheOverlaySoundPlaysOverAWinOfAnotherSymbolThanTheWild) {
    Play play(PackConfig("connectingwilds"));
    Game& game = play.game();
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    ASSERT_TRUE(game.MainUtility->highestWin);
    EXPECT_NE(*game.MainUtility->highestWin, WW);
    EXPECT_THAT(play.Lines({"PlaySound \"ConnectOverlay\""}), SizeIs(1));
}

TEST(ConnectingWilds, AMainActWithoutItsConnectionIsAnErrorNamingTheField) {
    Play play(PackConfig("connectingwilds", R"(
[gaffes.literal.result]
win = "0"
[[gaffes.literal.result.acts]]
win = "0"
stops = [6, 6, 6, 6, 6]
)"));
    play.Start("literal");
    EXPECT_THAT(ErrorWithin(play), HasSubstr("\"WildConnections\""));
}

}  // namespace
}  // namespace rw::test
