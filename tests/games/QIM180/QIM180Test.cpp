#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "core/Error.h"
#include "games/QIM180/QIM180.h"
#include "host/Entry.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Rows of 224 from y 85. A cell gets the band's piece when its top or bottom edge lies on the band, both ends included, and
// not when it covers the band from above and below.
TEST(QIM180WaveBand, AWinningCellGetsThePieceWhenAnEdgeLiesOnTheBand) {
    struct Case {
        std::string band;
        std::vector<bool> rows;
    };
    const Case cases[] = {
        {"Y = \"300\"\nHEIGHT = \"200\"", {true, true, false}},
        {"Y = \"309\"\nHEIGHT = \"0\"", {true, true, false}},
        {"Y = \"320\"\nHEIGHT = \"100\"", {false, false, false}},
        {"Y = \"600\"\nHEIGHT = \"200\"", {false, false, true}},
    };
    for (const Case& c : cases) {
        Play play(PackConfig("game-QIM180", "[layout.BACKGROUND_MOVIE]\n" + c.band + "\n"), "TABLET/VRX");
        play.session.Step();
        std::vector<bool> pieces;
        for (int row = 1; row <= 3; ++row) {
            play.trace.clear();
            play.game().MainStates.winCycle->DrawBackgroundOverlay(2, row);
            pieces.push_back(!play.Lines({"movie \"BackGroundMovie\""}).empty());
        }
        EXPECT_EQ(pieces, c.rows) << c.band;
    }
}

// The piece is the band's movie at the cell, scaled as the band, cut to the cell's part of the source.
TEST(QIM180WaveBand, ThePieceIsTheCellsPartOfTheSource) {
    Play play(PackConfig("game-QIM180"), "TABLET/VRX");
    play.session.Step();
    play.trace.clear();
    play.game().MainStates.winCycle->DrawBackgroundOverlay(2, 2);
    EXPECT_THAT(play.Lines({"movie \"BackGroundMovie\""}), ElementsAre(testing::HasSubstr("384 309 -5 2 2 - 192,4.5,304,116.5")));
}

// The band loops: each time its movie ends it starts over, so it is never found ended after a frame.
TEST(QIM180WaveBand, TheBandStartsOverWheneverItEnds) {
    Play play(PackConfig("game-QIM180"), "TABLET/VRX");
    Game& game = play.game();
    const double until = game.Now() + 7;
    int ended = 0;
    while (game.Now() < until) {
        play.session.Step();
        if (game.Stage->MovieIsDone("BackGroundMovie")) ++ended;
    }
    EXPECT_EQ(ended, 0);
}

// On the phone there is no band record, so neither the band nor the pieces are drawn.
TEST(QIM180WaveBand, ThePhoneShowsNoBand) {
    Play play(PackConfig("game-QIM180"), "SMARTPHONE/VRX");
    play.Round("small-win");
    EXPECT_TRUE(play.game().Ext<QIM180::WaveBands>().backgroundwaveAnimation.empty());
    EXPECT_THAT(play.Lines({"\"BackGroundMovie\""}), IsEmpty());
}

// The free games' band stands at its own scene, scaled against the main scene's source size; their win cycle draws the
// main one's pieces.
TEST(QIM180WaveBand, TheFreeGamesBandKeepsTheMainSourceSize) {
    Play play(PackConfig("game-QIM180"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("bonus", "Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(play.Lines({"Bonus.movie \"BackGroundMovie\" 0 500 -25 2 1 "}), Not(IsEmpty()));
    EXPECT_EQ(play.game().BonusStates.winCycle->DrawBackgroundOverlay.Get(), play.game().MainStates.winCycle->DrawBackgroundOverlay.Get());
}

// The game's own activators and converters: the second pair shows M5's banner, the third M6's; and the Vorpel banner cycles
// among the main banners at any bet level but the first.
TEST(QIM180Banners, EachPairShowsItsConvertersBannerAndTheBetShowsTheVorpelBanner) {
    for (const auto& [gaffe, banner] : {std::pair{"two-pairs", "M5_BannerActivated"}, {"third-pair", "M6_BannerActivated"}}) {
        Play play(PackConfig("game-QIM180"), "TABLET/VRX");
        play.Round(gaffe);
        EXPECT_THAT(play.Lines({Cat("sprite \"", banner, "\"")}), Not(IsEmpty())) << gaffe;
    }
    Play play(PackConfig("game-QIM180"), "TABLET/VRX");
    host::OnBetLevelChange(play.game(), 2);
    for (int frame = 0; frame < 3000 && play.Lines({"sprite \"VorpelBanner\""}).empty(); ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"sprite \"VorpelBanner\""}), Not(IsEmpty()));
}

// A layout without the band's source size is refused by the name of the value, not drawn at infinite scales.
TEST(QIM180WaveBand, ALayoutWithoutTheSourceSizeIsRefusedByName) {
    for (const std::string_view value : {"0", "\"\""}) {
        try {
            Play play(PackConfig("game-QIM180", Cat("[layout.BACKGROUND_MOVIE]\nSRC_WIDTH = ", value, "\n")), "TABLET/VRX");
            ADD_FAILURE() << value << " boots";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("BACKGROUND_MOVIE.SRC_WIDTH")) << value;
        }
    }
}

}  // namespace
}  // namespace rw::test
