#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM088/QIM088.h"
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"
#include "games/QIM194/QIM194.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(QIM194Settings, TheReelsCentreOnTheMiddleRowWithADividerRowAboveEveryCell) {
    Play play(PackConfig("game-QIM194"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).y, settings.Cell(3, 1).y + 128);
    EXPECT_DOUBLE_EQ(settings.Cell(2, 1).y, settings.Cell(3, 1).y + 64);
    EXPECT_EQ(settings.dividerY.size(), 19);
    EXPECT_EQ(settings.symbolAnimationWidth, 224);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.transitionOffset.x, 0);
}

// The pistons open on the win's multiplier of five: only their movie is drawn, never a closed frame before it, and the
// multiplier shows as "5X".
TEST(QIM194Pistons, OpenOnTheMultiplierWithTheirMovieAlone) {
    Play play(PackConfig("game-QIM194"));
    play.Round("pistons");
    const int opened = play.FrameOf("PlaySound \"Pistons\"");
    ASSERT_GE(opened, 0);
    EXPECT_THAT(play.Lines({"PlaySound \"Pistons\""}), SizeIs(1));
    const int firstDrawn = play.FrameOf("draw Main.movie \"Pistons\"");
    EXPECT_GE(firstDrawn, opened);
    EXPECT_THAT(play.Lines({"\"BannerFont\" \"5X\""}), Not(IsEmpty()));
}

// A closing delay past the movie's end: the multiplier goes with the movie.
TEST(QIM194Pistons, TheMultiplierGoesWithTheMovie) {
    Play play(PackConfig("game-QIM194"));
    Pistons& pistons = play.game().BannerManager->Ext<Pistons>();
    play.Start("pistons");
    for (int frame = 0; frame < 2000 && !pistons.PistonsActive; ++frame) play.session.Step();
    ASSERT_TRUE(pistons.PistonsActive);
    pistons.pistonsClosing = play.game().Now() + 1000;
    for (int frame = 0; frame < 1500; ++frame) play.session.Step();
    const std::vector<std::string> movie = play.Lines({"draw Main.movie \"Pistons\""});
    ASSERT_THAT(movie, Not(IsEmpty()));
    const int last = std::stoi(movie.back());
    const std::vector<std::string> texts = play.Lines({"\"BannerFont\" \"5X\""});
    ASSERT_THAT(texts, Not(IsEmpty()));
    EXPECT_EQ(std::stoi(texts.back()), last);
}

// A slam's close leaves the act's later banners unopened; the next start of the main spin state lets them open again.
TEST(QIM194Pistons, OpenAtMostOncePerRunOfTheMainSpinState) {
    Play play(PackConfig("game-QIM194"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    Pistons& pistons = banners.Ext<Pistons>();
    game.MainUtility->Ext<BlockerStage>().MultiplierThisSpin = 3;
    banners.SetWinBanner(nullptr);
    EXPECT_TRUE(pistons.PistonsActive);
    pistons.DeactivatePistons(true);
    banners.SetWinBanner(nullptr);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 3);
    EXPECT_FALSE(pistons.PistonsActive);
    pistons.DeactivatePistons(true);
    game.Event->Trigger("Mainspin:Start");
    banners.SetWinBanner(nullptr);
    EXPECT_TRUE(pistons.PistonsActive);
    EXPECT_THAT(play.Lines({"PlaySound \"Pistons\""}), SizeIs(2));
}

// A layer under the game whose pistons open another way: the game's opening is whole, and calls none of it.
void LowerPistons(Game& game) {
    game.BannerManager->Ext<Pistons>().ActivatePistons = [](BannerManager& self) { self.game.Print("earlier opening"); };
}
const Module lowerPistons{"features/QIM194LOWER", "Library/Banners", LowerPistons};

TEST(QIM194Pistons, TheGamesOpeningReplacesTheEarlierOne) {
    Play play(PackConfig("game-QIM194",
                         "layers = [\"common\", \"features/BLOCKERMULTIPLIERS\", \"families/QIM088\", \"features/QIM194LOWER\", "
                         "\"games/QIM194\"]\n"));
    play.Round("pistons");
    EXPECT_THAT(play.Lines({"console earlier opening"}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"Pistons\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"\"BannerFont\" \"5X\""}), Not(IsEmpty()));
}

TEST(QIM194Pistons, TheBonusStageNeitherDrawsNorWaitsForThem) {
    Play play(PackConfig("game-QIM194"));
    ASSERT_TRUE(play.Enter("bonus-pistons", "Bonus:animate"));
    EXPECT_TRUE(play.game().BannerManager->Ext<Pistons>().ArePistonsOpen());
    play.Round("");
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"Pistons\""}), IsEmpty());
}

TEST(QIM194Bell, KeepsTheBonusSymbolsStillsUnderTheirSmartLoops) {
    Play play(PackConfig("game-QIM194"));
    ASSERT_TRUE(play.Enter("bonus", "Main:bell"));
    play.session.Step();
    const int frame = play.FrameOf("state Main:bell") + 2;
    EXPECT_THAT(play.Lines({Cat(frame, " "), "draw Main.sprite \"B1\"", " -14 "}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({Cat(frame, " "), "draw Main.movie \"B1Anticipation\"", " -14 "}), Not(IsEmpty()));
}

// On a layout whose transitions out of the bonus have a layer of their own, the completion draws on it.
TEST(QIM194Transitions, TheBonusCompletionDrawsOnTheLayerOutOfTheBonusAndItsSoundPlaysOnPastIt) {
    Play play(PackConfig("game-QIM194", "[layout.LAYERS]\nTransitionFromBonus = \"120\"\n"));
    play.Round("bonus-complete");
    EXPECT_THAT(play.Lines({"draw Slot.movie \"BonusComplete\"", " 120 "}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"BonusComplete\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"StopSound \"BonusComplete\""}), IsEmpty());
}

// The share of the fade, unbounded: the first bonus frame after loading, whose fade began at clock 0, draws the next bezel
// above 1.
TEST(QIM194Bezels, TheNextBezelsAlphaIsTheFadesShareAndWholeWithoutADuration) {
    const struct { double t, duration, alpha; } cases[] = {{0, 2, 0}, {1, 2, 0.5}, {2, 2, 1}, {1000, 2, 500}, {0.5, 0, 1}, {0.5, -1, 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(BezelFadeAlpha(c.t, c.duration), c.alpha) << c.t << " of " << c.duration;
}

// Each fade that has run its time moves on to the next bezel, the third back to the first.
TEST(QIM194Bezels, TheBonusBezelsCrossFadeInTurn) {
    Play play(PackConfig("game-QIM194"), "SMARTPHONE/VRX");
    Game& game = play.game();
    BezelFade& fade = game.Platform->UI->Ext<BezelFade>();
    EXPECT_EQ(fade.BezelFadeDuration, 2);
    std::vector<int> shown;
    for (int fades = 0; fades < 4; ++fades) {
        fade.CurrentBezelTimer = game.Now() - 2;
        fade.FadeBezels();
        shown.push_back(fade.CurrentBezelIndex);
    }
    EXPECT_THAT(shown, testing::ElementsAre(2, 3, 1, 2));
    fade.CurrentBezelTimer = game.Now() - 1;
    fade.FadeBezels();
    EXPECT_EQ(fade.CurrentBezelIndex, 2);
    EXPECT_THAT(play.Lines({"draw Main.sprite \"Bezel3\"", "0.5,1,1,1"}), Not(IsEmpty()));
}

}  // namespace
}  // namespace rw::test
