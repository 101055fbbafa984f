#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

double TimeOf(const std::string& line) {
    std::istringstream words(line);
    std::string frame;
    double time = 0;
    words >> frame >> time;
    return time;
}

// The first line holding the text from the given frame on; "" when none.
std::string FirstFrom(const Play& play, int frame, std::string_view text) {
    for (const std::string& line : play.trace)
        if (std::stoi(line) >= frame && line.find(text) != std::string::npos) return line;
    return "";
}

// A major's award shows its win banner held, its count in the font of the symbol and the stage.
TEST(QIM107, AWinBannersCountIsDrawnInTheFontOfItsSymbolAndStage) {
    Play play(PackConfig("family-QIM107"));
    play.Start("major-banner");
    ASSERT_TRUE(play.Until("Main:winCycle", 5000));
    play.session.Step();
    BannerManager& banners = *play.game().BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "M3WinBanner");
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.BannerFont, "BannerFontM3_Main");
    EXPECT_THAT(play.Lines({"\"BannerFontM3_Main\" \"3\""}), Not(IsEmpty()));
}

// A symbol without a win banner still names the font, and no count is drawn.
TEST(QIM107, AnAwardWithoutAWinBannerStillNamesTheFont) {
    Play play(PackConfig("family-QIM107"));
    play.Start("wild-sound");
    ASSERT_TRUE(play.Until("Main:winCycle", 5000));
    play.session.Step();
    EXPECT_EQ(play.game().BannerManager->BannerFont, "BannerFontF5_Main");
    EXPECT_EQ(play.game().BannerManager->WIN_BANNER_QTY, 0);
}

// The split-symbol banners cycle; the win banners of the majors and the wild wait, off, at the end of both lists.
TEST(QIM107, TheBannerListsEndOnTheWinBanners) {
    Play play(PackConfig("family-QIM107"));
    const BannerManager& banners = *play.game().BannerManager;
    const BannerList win = {{"M1WinBanner", false}, {"M2WinBanner", false}, {"M3WinBanner", false},
                            {"M4WinBanner", false}, {"M5WinBanner", false}, {"WWWinBanner", false}};
    BannerList main = {{"5SplitEquals10"}, {"SplitSymbolsBanner"},     {"Any5Awards6"},        {"Any6Awards12"},
                       {"LogoBanner"},     {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    BannerList bonus = {{"FreeGamesBonus"}, {"5SplitSymbolsEquals10"}, {"LogoBanner"}, {"WatchForSplitSymbols"}};
    for (const Banner& banner : win) main.push_back(banner), bonus.push_back(banner);
    EXPECT_EQ(banners.InitMainBanners, main);
    EXPECT_EQ(banners.InitBonusBanners, bonus);
}

// Four F5 through a wild sound as the wild, whatever the layout's list of wilds for sounds; the M3 line as M3.
TEST(QIM107, AWildInTheAwardDecidesItsSound) {
    for (const auto& [gaffe, sound] : {std::pair{"wild-sound", "\"WW\""}, {"major-banner", "\"M3\""}}) {
        Play play(PackConfig("family-QIM107"));
        play.game().MainUtility->parseAwards->WildListForSound.clear();
        play.Start(gaffe);
        ASSERT_TRUE(play.Until("Main:winCycle", 5000));
        EXPECT_THAT(play.Lines({"Main.PlaySound", sound}), Not(IsEmpty())) << gaffe;
    }
}

// The intro's 4 s movie swaps the stages at 1.5 s and ends at 4 s; the bonus-complete's 1 s movie swaps as it ends. A bonus
// that won the bet and no more completes without the math screen.
TEST(QIM107, TheTransitionsSwapAtOneAndAHalfSecondsOrWhenTheirMovieEnds) {
    Play play(PackConfig("family-QIM107"));
    play.Round("bonus-complete", 40000);
    const int intro = play.FrameOf("draw Slot.movie \"TransitionIntro\"");
    ASSERT_GE(intro, 0);
    const double introStart = TimeOf(FirstFrom(play, intro, "TransitionIntro"));
    EXPECT_NEAR(TimeOf(FirstFrom(play, intro, "event SwapStages:Bonus")) - introStart, 1.5, 0.05);
    EXPECT_NEAR(TimeOf(FirstFrom(play, intro, "state Bonus:freeSpinMeterRollup")) - introStart, 4, 0.05);
    const int complete = play.FrameOf("draw Slot.movie \"BonusComplete\"");
    ASSERT_GE(complete, 0) << "the bonus-complete screen";
    EXPECT_THAT(play.Lines({"\"BonusToMathscreen\""}), IsEmpty());
    EXPECT_NEAR(TimeOf(FirstFrom(play, complete, "event SwapStages:Main")) - TimeOf(FirstFrom(play, complete, "BonusComplete")), 1, 0.05);
    EXPECT_THAT(play.Lines({"\"SpinsWon\""}), IsEmpty()) << "no spins text";
}

void PrintAlpha(Previous<&Surface::DrawString>, Surface& self, std::string_view font, std::string_view, double, double, int, Align,
                const Tint& color, std::optional<double>, std::optional<double>, const StringOptions&) {
    self.game.Print("{} {:.2f}", font, color ? color->alpha : 1.0);
}

// The total fades by the scene "MATHSCREEN_TEXT": in from 0.5 s to 1 s, out from 3 s to 3.5 s.
TEST(QIM107, TheMathScreenFadesItsTotalByItsScene) {
    Play play(PackConfig("family-QIM107"));
    Game& game = play.game();
    game.Slot->DrawString.Wrap(PrintAlpha);
    TransitionState& state = *game.TransitionStates.Slot<TransitionState>("Mathscreen");
    for (const auto& [t, alpha] : {std::pair{0.25, "0.00"}, {0.75, "0.50"}, {2.0, "1.00"}, {3.25, "0.50"}, {3.75, "0.00"}}) {
        play.trace.clear();
        for (const Owned<Component>& component : state.Components) component->Present(t, 1);
        EXPECT_THAT(play.Lines({"TotalBonusWin", alpha}), Not(IsEmpty())) << t;
    }
}

// The bell gives way to the animation with the bonus symbols' loop, once, after the bell's own sound has stopped.
TEST(QIM107, TheBellEndsOnTheBonusLoop) {
    Play play(PackConfig("family-QIM107"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:animate", 5000));
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    const std::vector<std::string> loops = play.Lines({"PlaySound \"B1Loop\""});
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_GT(std::stoi(loops.front()), play.FrameOf("StopSound \"Bell\"") - 1);
}

TEST(QIM107, PhonesPutTheirOwnPictureBehindWinningCells) {
    for (const auto& [platform, asset] : {std::pair{"SMARTPHONE/VRX", "PhoneBackground"}, {"TABLET/VRX", ""}}) {
        Play play(PackConfig("family-QIM107"), platform);
        EXPECT_EQ(play.game().MainStates.winCycle->BackgroundOverlayAsset == "PhoneBackground",
                  std::string_view(asset) == "PhoneBackground")
            << platform;
    }
}

TEST(QIM107, TheScreenIsTallerAndTheRowsTouch) {
    Play play(PackConfig("family-QIM107"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(settings.screen.height, 1024);
    EXPECT_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, settings.symbolHeight);
    EXPECT_EQ(settings.scale->For("Main"), (Point{1, 1})) << "a bezel of the screen's size over art of the screen's size";
}

}  // namespace
}  // namespace rw::test
