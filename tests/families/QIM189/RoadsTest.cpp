#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM189/QIM189.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The gaffe's round, with a touch on the middle cell of reel 2 for the pick, played until the main game is back from the
// free games.
void PickRound(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    const CellPoint& cell = play.game().Settings2->Cell(2, 2);
    play.Tap({cell.x + 10, cell.y + 10});
    ASSERT_TRUE(play.Until("Bonus:spin"));
    ASSERT_TRUE(play.Until("Main:returnFromBonus"));
    for (int frame = 0; frame < 300; ++frame) play.session.Step();
}

int Count(const Play& play, std::string_view text) {
    return play.Lines({text}).size();
}

// The free games play the picked major's music and end it with "UnderscoreTerm"; back in the main game the music player
// still names the major's music, which nothing sets back. Each bonus plays its own major's.
TEST(QIM189Roads, TheFreeGamesPlayThePickedMajorsMusic) {
    Play play(PackConfig("family-QIM189"), "TABLET/VRX");
    PickRound(play, "major-m3");
    EXPECT_EQ(Count(play, "PlaySound \"M3Underscore\" loop"), 1);
    EXPECT_GT(play.FrameOf("StopSound \"M3Underscore\""), play.FrameOf("PlaySound \"M3Underscore\""));
    EXPECT_GE(play.FrameOf("PlaySound \"UnderscoreTerm\""), play.FrameOf("PlaySound \"M3Underscore\""));
    EXPECT_EQ(play.game().UnderscoreMusic->Name, "M3Underscore");
    EXPECT_EQ(PickedMajorOf(*play.game().BonusUtility).UnderscoreName, "M3Underscore");
    EXPECT_FALSE(play.game().BonusUtility->UnderscoreVoice);

    PickRound(play, "major");
    EXPECT_EQ(Count(play, "PlaySound \"M2Underscore\" loop"), 1);
    EXPECT_EQ(Count(play, "PlaySound \"M3Underscore\" loop"), 1);
    EXPECT_EQ(play.game().UnderscoreMusic->Name, "M2Underscore");
}

// A retrigger leaves the major's music playing: it stops once, as the free games end.
TEST(QIM189Roads, TheMajorsMusicPlaysOnThroughARetrigger) {
    Play play(PackConfig("family-QIM189"), "TABLET/VRX");
    PickRound(play, "retrigger");
    const int retrigger = play.FrameOf("BONUS RETRIGERRED");
    ASSERT_GT(retrigger, 0);
    EXPECT_EQ(Count(play, "PlaySound \"M3Underscore\" loop"), 1);
    const std::vector<std::string> stops = play.Lines({"StopSound \"M3Underscore\""});
    ASSERT_FALSE(stops.empty());
    EXPECT_GT(std::stoi(stops.front()), std::stoi(play.Lines({"state Bonus:spin"}).back()));
}

// The bonus bezel is the major's on phones only; on tablets, which draw the stage's background, the bonus background is the
// major's too, and the main one stays plain.
TEST(QIM189Roads, OnPhonesTheBonusBezelIsTheMajors) {
    for (const auto& [platform, bezel] : {std::pair{"SMARTPHONE/VRX", "BezelM3"}, std::pair{"TABLET/VRX", "Bezel\""}}) {
        Play play(PackConfig("family-QIM189"), platform);
        PickRound(play, "major-m3");
        const int inBonus = play.FrameOf("state Bonus:");
        bool seen = false;
        for (const std::string& line : play.Lines({"Bonus.sprite \"Bezel"}))
            if (std::stoi(line) > inBonus) seen = seen || line.find(bezel) != std::string::npos;
        EXPECT_TRUE(seen) << platform;
        if (std::string_view(platform) == "TABLET/VRX") {
            EXPECT_FALSE(play.Lines({"Bonus.sprite \"BackgroundM3\""}).empty());
        }
        EXPECT_TRUE(play.Lines({"Main.sprite \"BackgroundM3\""}).empty()) << platform;
    }
}

// The fly-up starts at the picked cell, offset by the layout, on the outro's first frame, and heads for reel 3's middle.
TEST(QIM189Roads, TheFlyUpLeavesThePickedCell) {
    Play play(PackConfig("family-QIM189"), "TABLET/VRX");
    PickRound(play, "major-m3");
    const std::vector<std::string> flights = play.Lines({"movie \"FlyUp\""});
    ASSERT_FALSE(flights.empty());
    const PBMajor& major = PBMajorOf(play.game());
    ASSERT_TRUE(major.pickPosition);
    const CellPoint& picked = play.game().Settings2->Cell(major.pickPosition->r, major.pickPosition->s);
    EXPECT_THAT(flights.front(),
                testing::HasSubstr(Cat("\"FlyUp\" ", static_cast<int>(picked.x) + 16, " ", static_cast<int>(picked.y) - 20, " ")));
    EXPECT_GE(std::stoi(flights.front()), play.FrameOf("state Main:PickOutro"));

    // It moves straight to reel 3's middle, offset the same way, over 1.5 s.
    const CellPoint& middle = play.game().Settings2->Cell(3, 2);
    const double startX = static_cast<int>(picked.x) + 16, startY = static_cast<int>(picked.y) - 20;
    const double endX = middle.x + 16, endY = middle.y - 20;
    ASSERT_NE(startX, endX);
    std::optional<double> began;
    for (const std::string& line : flights) {
        std::istringstream words(line);
        int frame = 0;
        double time = 0, x = 0, y = 0;
        std::string kind, what, name;
        ASSERT_TRUE(words >> frame >> time >> kind >> what >> name >> x >> y) << line;
        if (!began) began = time;
        const double part = std::min(time - *began, 1.5) / 1.5;
        EXPECT_NEAR(x, startX + (endX - startX) * part, 2) << line;
        EXPECT_NEAR(y, startY + (endY - startY) * part, 2) << line;
    }
}

}  // namespace
}  // namespace rw::test
