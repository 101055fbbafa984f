#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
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
    EXPECT_EQ(std::tuple(scatter.scale, scatter.offsetX, scatter.offsetY), std::tuple(0.8, 0.0, 10.0));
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

// Whether each stage's underscore stood at this level in some frame of the round.
std::map<std::string, bool> LevelSeen(std::string_view gaffe, double level) {
    Play play(PackConfig("game-QIM224"));
    Game& game = play.game();
    std::map<std::string, bool> seen{{"Main", false}, {"Bonus", false}};
    play.Start(gaffe);
    for (int frame = 0; frame < 20000 && (frame < 3 || !play.session.AtRest()); ++frame) {
        play.session.Step();
        for (auto& [stage, found] : seen) {
            const auto volume = game.UnderscoreMusic->CurrentVolume.find(stage);
            found = found || (volume != game.UnderscoreMusic->CurrentVolume.end() && volume->second == level);
        }
    }
    return seen;
}

TEST(QIM224Spinner, OnlyTheFreeSpinsDuckToTheBonusLevelWhileReelsAnticipate) {
    const double bonusLevel = 0.2;
    EXPECT_FALSE(LevelSeen("anticipation", bonusLevel).at("Main"));
    const std::map<std::string, bool> retrigger = LevelSeen("retrigger", bonusLevel);
    EXPECT_TRUE(retrigger.at("Bonus"));
    EXPECT_FALSE(retrigger.at("Main"));
}

}  // namespace
}  // namespace rw::test
