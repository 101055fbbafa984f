/*
 * Plays the game QIM094 on the development host and checks which movies its winning cells play,
 * which banners rotate on each stage, and the settings it carries for bezels and stacks. Each test
 * builds its own Play, so symbols or bet levels changed in one do not reach another. The movie
 * checks read the trace that the session writes as it steps; the others query the game's objects
 * directly.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM065/QIM065.h"
#include "host/Entry.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The winning cells play their plain-named movies in the animation, not the win cycle's "<symbol>WinCycle"; a cell whose
// symbol has no movie of its name plays none.
TEST(QIM094Animate, AWinningCellPlaysItsPlainNamedMovieAndNotTheWinCycles) {
    Play play(PackConfig("game-QIM094"));
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("plain-movies", "Main:animate"));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"movie \"F7\""}), Not(IsEmpty()));
    // The closing quote in the pattern ties it to names ending in WinCycle, whichever symbol they
    // start with.
    EXPECT_THAT(play.Lines({"WinCycle\""}), IsEmpty());
    Animate& animate = *game.MainStates.animate;
    EXPECT_EQ(animate.GetMovieForPosition(1, 3), "F7");
    // The lookup reads the visible symbols at each call, so replacing the symbol in this cell
    // changes its answer from "F7" to no movie without another round.
    game.Utility().VisibleSymbols[1][3] = 99;
    EXPECT_EQ(animate.GetMovieForPosition(1, 3), std::nullopt);
}

TEST(QIM094Banners, TheMainStageCyclesFourBannersWithMoreStackedAndTheBonusHasNone) {
    Play play(PackConfig("game-QIM094"));
    Game& game = play.game();
    host::OnBetLevelChange(game, 2);
    EXPECT_THAT(BannerRotation(*game.BannerManager), ElementsAre("LogoBanner", "3InitiatesBanner", "VorpelBanner", "MoreStacked"));
    // Compares every entry's tag whether or not it is enabled, so even a disabled "MoreStacked" in
    // the bonus list fails.
    for (const Banner& banner : game.BannerManager->Banners.at("Bonus")) EXPECT_NE(banner.tag, "MoreStacked");
}

TEST(QIM094Settings, BothBezelsComeFromTheSourceRectangleAndTheStackStartsAreCarried) {
    Play play(PackConfig("game-QIM094"));
    Settings& settings = *play.game().Settings_Definition;
    for (const char* stage : {"Main", "Bonus"}) {
        EXPECT_EQ(settings.backgroundDimensions.at(stage).Width, 1440) << stage;
        EXPECT_EQ(settings.backgroundOffsets->at(stage).y, -20) << stage;
    }
    EXPECT_EQ(settings.Ext<StackMultiplierSettings>().bannerFont.z, 4);
    EXPECT_EQ(settings.Keys.Number("superStackStart.Bonus.M2.y"), 24);
    EXPECT_EQ(settings.Keys.Number("superStackStart.Main.WW.z"), 0);
}

}  // namespace
}  // namespace rw::test
