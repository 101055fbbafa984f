#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "features/GOLDENREEL/GoldenReel.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int M1 = 1, S1 = 11;

// The trace lines from the frame on that hold every one of the texts.
std::vector<std::string> LinesFrom(Play& play, int frame, std::initializer_list<std::string_view> texts) {
    std::vector<std::string> found;
    for (const std::string& line : play.Lines(texts))
        if (std::stoi(line) >= frame) found.push_back(line);
    return found;
}

int Frame(Play& play) {
    return std::stoi(play.trace.back());
}

TEST(GoldenReel, ANewGoldenReelTurnsWhileTheReelsSpinLongerAndItsM1BecomeTheSplitSymbol) {
    Play play(PackConfig("goldenreel"));
    Game& game = play.game();
    play.Start("golden");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    play.session.Step();
    const GoldenReelStage& golden = GoldenReelsOf(game);
    EXPECT_THAT(golden.GoldenReels, ElementsAre(false, false, true, false, false));
    EXPECT_EQ(game.StandardSpinner->Ext<GoldenReelSpinner>().NoOfTransformMovies, 1);
    // No replacement shows while the reels spin.
    for (const Ref<SpinRecord>& record : game.SpinnerState) EXPECT_FALSE(record->replacementData);
    const int start = play.FrameOf("state Bonus:spin");
    EXPECT_THAT(LinesFrom(play, start, {"draw Bonus.movie \"FGReelTransform3\" 608 85 -29 "}), Not(IsEmpty()));
    EXPECT_THAT(LinesFrom(play, start, {"draw Bonus.sprite \"FGGoldenReelLocked\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:transform"));
    EXPECT_THAT(LinesFrom(play, start, {"PlaySound \"FGReelTransform\""}), SizeIs(1));
    // Its movie over, the reel shows the golden art until the reels stop.
    EXPECT_THAT(LinesFrom(play, start, {"draw Bonus.sprite \"FGReelTransform\" 608 85 -29 "}), Not(IsEmpty()));
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[3][2], M1);
    play.session.Step();
    EXPECT_THAT(golden.ReelsTurnedGolden, ElementsAre(false, false, true, false, false));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"M1Transform\" 608 309"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"FGM1Transform\""}), SizeIs(1));
    EXPECT_FALSE(game.BonusUtility->SymbolAttr()[3][2].show);
    // M1 M1 S1 on the lines: the wild split symbol makes the win, presented once the movies end.
    ASSERT_TRUE(play.Until("Bonus:animate"));
    for (int segment = 1; segment <= 3; ++segment) EXPECT_EQ(game.BonusUtility->VisibleSymbols[3][segment], S1);
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[2][2], M1);
    EXPECT_EQ(game.BonusUtility->SymbolAttr()[3][2].name, "S1");
    // The golden art stands behind the turned reel in every bonus frame.
    EXPECT_THAT(play.Lines({"draw Bonus.sprite \"FGReelTransform\" 608 85 -30 "}), Not(IsEmpty()));
}

TEST(GoldenReel, LaterSpinsKeepTheGoldenReelsAndTurnNewOnesOneAfterAnother) {
    Play play(PackConfig("goldenreel"));
    Game& game = play.game();
    play.Start("golden");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    play.session.Step();
    ASSERT_TRUE(play.Until("Bonus:winCycle", 40000));
    // The second free spin turns none: no reel movie, the locked banner is put away, and the golden reel's effect plays.
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    const int second = Frame(play);
    ASSERT_TRUE(play.Until("Bonus:transform"));
    EXPECT_THAT(LinesFrom(play, second, {"draw Bonus.movie \"FGReelTransform"}), IsEmpty());
    EXPECT_THAT(LinesFrom(play, second, {"draw Bonus.movie \"FGReelPostTransformFX\" 608 85 2 "}), Not(IsEmpty()));
    EXPECT_THAT(LinesFrom(play, second, {"Disabling \"FGGoldenReelLocked\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:animate"));
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[3][1], S1);
    // The cells' movies were rewound as the first transform ended, so they play out again, frame after frame.
    EXPECT_THAT(LinesFrom(play, second, {"draw Bonus.movie \"M1Transform\" 608"}), SizeIs(testing::Gt(5)));
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    // The third turns reels 2 and 4, half a second apart; each reel spins six advances longer.
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    const int third = Frame(play);
    play.session.Step();
    for (const Ref<SpinRecord>& record : game.SpinnerState) EXPECT_LE(record->advances, -5);
    ASSERT_TRUE(play.Until("Bonus:transform"));
    const std::vector<std::string> two = LinesFrom(play, third, {"draw Bonus.movie \"FGReelTransform2\""});
    const std::vector<std::string> four = LinesFrom(play, third, {"draw Bonus.movie \"FGReelTransform4\""});
    ASSERT_THAT(two, Not(IsEmpty()));
    ASSERT_THAT(four, Not(IsEmpty()));
    EXPECT_NEAR(std::stoi(four.front()) - std::stoi(two.front()), 31, 2);
    play.session.Step();
    EXPECT_THAT(GoldenReelsOf(game).ReelsTurnedGolden, ElementsAre(false, true, true, true, false));
}

TEST(GoldenReel, AFreeSpinWithoutAWinGoesFromTheTransformToTheNextFreeSpin) {
    Play play(PackConfig("goldenreel"));
    play.Start("golden-no-win");
    ASSERT_TRUE(play.Until("Bonus:transform", 40000));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    const std::vector<std::string> states = From(play.States(), "Bonus:transform");
    EXPECT_THAT(std::vector<std::string>(states.begin(), states.begin() + 2), ElementsAre("Bonus:transform", "Bonus:idle"));
}

TEST(GoldenReel, EveryBonusBeginsWithoutGoldenReels) {
    Play play(PackConfig("goldenreel"));
    Game& game = play.game();
    GoldenReelStage& golden = GoldenReelsOf(game);
    golden.GoldenReels.Grow(2) = golden.ReelsTurnedGolden.Grow(2) = true;
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup", 40000));
    EXPECT_THAT(golden.GoldenReels, ElementsAre(false, false, false, false, false));
    EXPECT_THAT(golden.ReelsTurnedGolden, ElementsAre(false, false, false, false, false));
}

// A later bonus reads its golden reels from its own acts alone: the reels that the last bonus's final act made golden do not
// turn at the first free spin of the next.
TEST(GoldenReel, ALaterBonusTurnsOnlyWhatItsOwnActsMakeGolden) {
    Play play(PackConfig("goldenreel"));
    Game& game = play.game();
    play.Settle("golden", 200000);
    ASSERT_FALSE(game.InBonus());
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup", 40000));
    ASSERT_TRUE(play.Until("Bonus:wait", 40000));
    GoldenReelStage& golden = GoldenReelsOf(game);
    EXPECT_THAT(golden.GoldenReels, ElementsAre(false, false, false, false, false));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    // Whatever the spin's own act maps to the split symbol, and nothing else.
    std::vector<bool> own(5, false);
    const host::Act& act = game.CurrentAct();
    for (int reel = 1; act.replacement && reel <= act.replacement->reels.size(); ++reel) {
        const std::map<int, int>& map = act.replacement->reels[reel];
        own[reel - 1] = map.contains(M1) && map.at(M1) == S1;
    }
    EXPECT_THAT(golden.GoldenReels, ElementsAreArray(own));
}

// The golden art grows with the presentation bridge's scale while the bridge is on.
TEST(GoldenReel, TheGoldenArtTakesTheBridgesScale) {
    Play play(PackConfig("goldenreel"));
    GoldenReelStage& golden = GoldenReelsOf(play.game());
    const Point plain = golden.GetGoldenReelScale();
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    play.game().host.xBridge = &bridge;
    EXPECT_EQ(golden.GetGoldenReelScale(), (Point{plain.x * 2, plain.y * 2}));
    bridge.Enabled = false;
    EXPECT_EQ(golden.GetGoldenReelScale(), plain);
    play.game().host.xBridge = nullptr;
}

// A free spin that ends while a reel's transform movie still holds the locked banner lets it go for the logo.
TEST(GoldenReel, ASpinThatEndsWhileAReelTurnsPutsTheLogoBack) {
    Play play(PackConfig("goldenreel"));
    Game& game = play.game();
    play.Start("golden");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    play.session.Step();
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("FGGoldenReelLocked", true);
    ASSERT_TRUE(banners.frozen);
    EXPECT_EQ(game.BonusStates.spin->DetermineNextState(), "transform");
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.Banners["Bonus"][banners.currentBanner].tag, "LogoBanner");
}

// The pack lists no banner of its own: a game names the locked banner in its bonus list, as this configuration's game does.
TEST(GoldenReel, TheLockedBannerIsTheGamesToList) {
    const auto bonusTags = [](Play& play) {
        std::vector<std::string> tags;
        for (const Banner& banner : play.game().BannerManager->BonusBanners) tags.push_back(banner.tag);
        return tags;
    };
    Play bare(PackConfig("goldenreel", "layers = [\"common\", \"features/GOLDENREEL\"]\n"));
    EXPECT_THAT(bonusTags(bare), Not(testing::Contains("FGGoldenReelLocked")));
    Play play(PackConfig("goldenreel"));
    EXPECT_THAT(bonusTags(play), testing::Contains("FGGoldenReelLocked"));
}

TEST(GoldenReel, TheWinCycleShowsThePieceOfTheGoldenArtBehindACellOfAGoldenReel) {
    Play play(PackConfig("goldenreel"));
    Game& game = play.game();
    play.Start("golden");
    ASSERT_TRUE(play.Until("Bonus:animate", 40000));
    game.BonusStates.winCycle->DrawBackgroundOverlay(3, 2);
    // The cell at y 309, less TRANSFORMED_SRC_TOP 85: rows 224 to 448 of the art, up to its TRANSFORMED_SRC_RIGHT.
    EXPECT_THAT(play.Lines({"draw Bonus.sprite \"FGReelTransform\" 608 309 -5", "0,224,224,448"}), SizeIs(1));
}

// The free spins' render and win cycle are made anew from the main stage's, not from the bonus copies; off a golden reel the
// win cycle cuts the piece of its overlay sprite, and nothing else, behind the cell.
TEST(GoldenReel, TheBonusRenderAndWinCycleAreMadeFromTheMainOnes) {
    Play play(PackConfig("goldenreel"));
    Game& game = play.game();
    CommonRender& mainRender = *game.MainUtility->CommonRender;
    EXPECT_EQ(&game.BonusUtility->CommonRender->Parent("GoldenReel.CommonRender"), &mainRender);
    WinCycle& winCycle = *game.BonusStates.winCycle;
    WinCycle& main = *game.MainStates.winCycle;
    EXPECT_EQ(&winCycle.Parent("GoldenReel.winCycle"), &main);
    play.Start("golden");
    ASSERT_TRUE(play.Until("Bonus:animate", 40000));
    // Reel 1 is not golden: the sprite's piece behind the cell, and for a name that only a movie bears, nothing.
    winCycle.BackgroundOverlayAsset = "FGReelTransform";
    winCycle.DrawBackgroundOverlay(1, 2);
    EXPECT_THAT(play.Lines({"draw Bonus.sprite \"FGReelTransform\" 160 309 -5"}), SizeIs(1));
    winCycle.BackgroundOverlayAsset = "FGReelPostTransformFX";
    winCycle.DrawBackgroundOverlay(1, 2);
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"FGReelPostTransformFX\" 160 309"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
