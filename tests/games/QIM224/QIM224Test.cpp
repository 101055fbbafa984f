#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

TEST(QIM224Settings, TheArtSizesComeFromTheLayoutOverTheScatterFamilysPanel) {
    Play play(PackConfig("game-QIM224"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight), std::tuple(256.0, 256.0));
    for (const std::string_view stage : {"Main", "Bonus"})
        EXPECT_EQ(settings.backgroundDimensions.at(std::string(stage)).SrcImageHeight, 512) << stage;
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.FeatureIndicators, 1);
    const ScatterTallexSettings& scatter = *settings.FindExt<ScatterTallexSettings>();
    EXPECT_EQ(std::tuple(scatter.scale, scatter.offsetX, scatter.offsetY), std::tuple(0.8, 112.0, 120.0));
}

// The fifth reel's scatter rests on its second row with the value 1,000, drawn at the layout's offset from the cell and at
// its scale.
TEST(QIM224Settings, TheScatterValuesSitAtTheLayoutsPlaceAndSize) {
    Play play(PackConfig("game-QIM224"));
    play.Start("scatter-pays");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const CellPoint& cell = play.game().Settings2->reel[5][2];
    EXPECT_FALSE(play.Lines({fmt::format("\"ScatterFont\" \"1,000\" {} {} ", cell.x + 112, cell.y + 120), " 0.8 0.8 "}).empty());
}

// Anticipation is told by the reels that slowed, with no anticipation sound playing, and never once every reel is done.
TEST(QIM224Spinner, AnticipationIsToldByTheReelsThatSlowed) {
    Play play(PackConfig("game-QIM224"));
    Game& game = play.game();
    play.Round("no-win");
    StandardSpinner& spinner = *game.StandardSpinner;
    EXPECT_FALSE(spinner.IsAnticipating(false));
    game.SpinnerState[4]->anticipating = true;
    EXPECT_FALSE(game.Stage->IsSoundPlaying("Anticipation"));
    EXPECT_TRUE(spinner.IsAnticipating(false));
    EXPECT_FALSE(spinner.IsAnticipating(true));
}

// Plays the gaffe's round after one that has started the main stage's music, and checks every frame of a spin in which
// reels still turn: the underscore stands at the bonus level exactly while a reel of the free spins anticipates, and the
// main stage keeps the common level under anticipation. Gives the number of anticipating frames of each stage.
std::map<std::string, int> CheckDucking(std::string_view gaffe) {
    const double bonusLevel = 0.2, commonLevel = 0.5;
    Play play(PackConfig("game-QIM224"));
    Game& game = play.game();
    play.Round("small-win");
    std::map<std::string, int> anticipatingFrames;
    play.Start(gaffe);
    for (int frame = 0; frame < 20000 && (frame < 3 || !play.session.AtRest()); ++frame) {
        play.session.Step();
        const std::string stage(game.StageName());
        if (game.CurrentState()->Name != "spin" || !game.Utility().UnderscoreVoice) continue;
        bool turning = false, anticipating = false;
        for (int reel = 1; reel <= 5; ++reel) {
            turning = turning || game.SpinnerState[reel]->state != "Done";
            anticipating = anticipating || game.SpinnerState[reel]->anticipating;
        }
        if (!turning) continue;
        const double volume = game.UnderscoreMusic->CurrentVolume[stage];
        anticipatingFrames[stage] += anticipating;
        EXPECT_EQ(volume == bonusLevel, anticipating && stage == "Bonus") << gaffe << ": " << stage << " frame " << frame;
        if (anticipating && stage == "Main") {
            EXPECT_EQ(volume, commonLevel) << gaffe << ": frame " << frame;
        }
    }
    return anticipatingFrames;
}

TEST(QIM224Spinner, OnlyTheFreeSpinsDuckToTheBonusLevelWhileReelsAnticipate) {
    EXPECT_GT(CheckDucking("anticipation")["Main"], 0);
    std::map<std::string, int> retrigger = CheckDucking("retrigger");
    EXPECT_GT(retrigger["Main"], 0);
    EXPECT_GT(retrigger["Bonus"], 0);
}

}  // namespace
}  // namespace rw::test
