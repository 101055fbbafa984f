#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// Whether a string's draw shows: its colour, alpha first, after the text, the point, the layer and the scales.
bool Visible(const std::string& line) {
    std::istringstream words(line.substr(line.find("\" \"") + 2));
    std::string text, x, y, layer, scaleX, scaleY, colour;
    words >> text >> x >> y >> layer >> scaleX >> scaleY >> colour;
    return std::stod(colour) > 0.01;
}

// Each stage's bezel from its own tag; touching rows, movies half a cell up and to the left, the panel's feature positions.
TEST(QIM143Settings, EachStageHasItsOwnBezel) {
    Play play(PackConfig("game-QIM143"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.backgroundDimensions.at("Main").Height, 940);
    EXPECT_DOUBLE_EQ(settings.backgroundDimensions.at("Bonus").Height, 900);
    EXPECT_DOUBLE_EQ(settings.backgroundOffsets->at("Main").y, -20);
    EXPECT_DOUBLE_EQ(settings.backgroundOffsets->at("Bonus").y, 0);
    EXPECT_DOUBLE_EQ(settings.dividerHeight, 0);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationOffset.x, -112);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationOffset.y, -112);
    EXPECT_DOUBLE_EQ(settings.transitionOffset.y, -124);
    EXPECT_EQ(settings.FeatureIndicators, -1);
}

// The bonus total shows from 3 s to 5 s of the math screen, and the screen ends with its movie, the text and the longer sound
// cut with it when the movie is shorter.
TEST(QIM143Mathscreen, TheTotalShowsFromThreeToFiveSecondsUntilTheMovieEnds) {
    for (const double movie : {5.5, 4.0}) {
        SCOPED_TRACE(movie);
        Play play(PackConfig("game-QIM143", fmt::format("[assets.movies]\nBonusToMathscreen = [1440, 900, {}]\n", movie)));
        play.Start("bonus-big-win");
        ASSERT_TRUE(play.Until("Main:returnFromBonus", 40000));
        play.session.Step();
        const std::vector<std::string> drawn = play.Lines({"movie \"BonusToMathscreen\""});
        ASSERT_FALSE(drawn.empty());
        const double start = TimeOf(drawn.front());
        std::vector<double> shown;
        for (const std::string& line : play.Lines({"string \"TotalBonusWin\""}))
            if (Visible(line)) shown.push_back(TimeOf(line) - start);
        ASSERT_FALSE(shown.empty());
        EXPECT_NEAR(shown.front(), 3, 0.05);
        EXPECT_NEAR(shown.back(), std::min(movie, 5.0), 0.05);
        const std::vector<std::string> ended = play.Lines({"state Main:returnFromBonus"});
        ASSERT_FALSE(ended.empty());
        EXPECT_NEAR(TimeOf(ended.front()) - start, movie, 0.05);
        // The sound, longer than either movie, is stopped as the screen ends.
        const std::vector<std::string> stops = play.Lines({"Slot.StopVoice"});
        EXPECT_TRUE(std::any_of(stops.begin(), stops.end(),
                                [&](const std::string& line) { return std::abs(TimeOf(line) - TimeOf(ended.front())) < 0.05; }));
    }
}

// A bonus that wins exactly the bet takes the bonus complete.
TEST(QIM143Mathscreen, ABonusThatWinsTheBetCompletesWithoutIt) {
    Play play(PackConfig("game-QIM143"));
    play.Settle("bonus-wins-bet", 40000);
    EXPECT_FALSE(play.Lines({"movie \"BonusComplete\""}).empty());
    EXPECT_THAT(play.Lines({"movie \"BonusToMathscreen\""}), IsEmpty());
}

// Leaving the win cycle for the intro undoes only its marks, its roll-up and its handler: the symbol movies stay on the win
// cycle's layer, a symbol that it hid stays hidden, and a change of the money format no longer writes its win.
TEST(QIM143WinCycle, ItsEndLeavesTheAnimationLayerAndTheHiddenSymbols) {
    Play play(PackConfig("game-QIM143"));
    Game& game = play.game();
    const int layer = game.Layer("SymbolAnimation");
    ASSERT_TRUE(play.Enter("bonus-big-win", "Main:winCycle"));
    const int cycleLayer = game.Layer("SymbolAnimation");
    ASSERT_NE(cycleLayer, layer);
    // A symbol that the cycle hid, as its continuous animation hides the animated ones, as the cycle ends.
    game.VisibleSymbolAttr->Hide(1, 2);
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateEnd(&*game.TransitionStates["TransitionIntro"]);
    EXPECT_EQ(game.Layer("SymbolAnimation"), cycleLayer);
    EXPECT_FALSE(game.MainUtility->SymbolAttr()[1][2].show);
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    struct Written {
        int wins = 0;
    };
    game.SystemText->Update->ShowWin.Wrap(
        [](Previous<&SystemTextUpdate::ShowWin> previous, SystemTextUpdate& self, const host::Award& award, int line, const Tint& color) {
            ++self.game.Ext<Written>().wins;
            previous(self, award, line, color);
        });
    game.Event->Trigger("ToggleMonetaryFormat");
    EXPECT_EQ(game.Ext<Written>().wins, 0);
}

}  // namespace
}  // namespace rw::test
