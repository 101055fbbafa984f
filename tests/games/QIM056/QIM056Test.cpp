#include <gmock/gmock.h>

#include <sstream>
#include <tuple>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// The pop-up movies in the order that they first show.
std::vector<std::string> PopUps(const Play& play) {
    std::vector<std::string> shown;
    for (const std::string& line : play.Lines({"draw Slot.movie \""}))
        for (const char* movie : {"XAdditional", "LimitX", "Limit01", "NoAdditional"})
            if (line.find(Cat("\"", movie, "\"")) != std::string::npos && (shown.empty() || shown.back() != movie)) shown.push_back(movie);
    return shown;
}

// With the cap at 21 and a host that reports each whole award: ten added to ten, then ten of which one fits, then the cap
// reached, whose pop-up counts nothing. The one-game pop-up counts the whole award.
TEST(QIM056Retrigger, EachPopUpCountsTheActsAward) {
    Play play(PackConfig("game-QIM056"));
    play.Settle("retrigger-to-limit", 400000);
    EXPECT_THAT(PopUps(play), ElementsAre("XAdditional", "Limit01", "NoAdditional"));
    EXPECT_FALSE(play.Lines({"string \"RetriggerSpins\" \"10\""}).empty());
    EXPECT_TRUE(play.Lines({"string \"RetriggerSpins\" \"1\""}).empty());
    EXPECT_FALSE(play.Lines({"PlaySound \"NoAdditional\""}).empty());
    EXPECT_EQ(play.game().BonusStage->totalSpins(), 21);
}

// Fifteen games won on a meter of ten: "LimitX" counts the fifteen awarded, not the eleven that fit.
TEST(QIM056Retrigger, PastTheCapThePopUpCountsTheWholeAward) {
    Play play(PackConfig("game-QIM056"));
    play.Settle("retrigger-past-cap", 400000);
    const std::vector<std::string> shown = PopUps(play);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "LimitX");
    EXPECT_FALSE(play.Lines({"string \"RetriggerSpins\" \"15\""}).empty());
    EXPECT_TRUE(play.Lines({"string \"RetriggerSpins\" \"11\""}).empty());
}

// Five games awarded with the cap at 21: each branch's pop-up counts the five, also where fewer fit under the cap.
TEST(QIM056Retrigger, EveryBranchCountsTheActsAward) {
    Play play(PackConfig("game-QIM056"));
    play.Start("retrigger");
    // After the first free spin, so that the stage has a result.
    ASSERT_TRUE(play.Until("Bonus:spin", 200000));
    ASSERT_TRUE(play.Until("Bonus:idle", 200000));
    Game& game = play.game();
    game.CurrentAct().nextStageSpins = 5;
    struct Case {
        int meter, branch;
        const char* list;
        const char* count;
    };
    for (const Case& c : {Case{14, 1, "AddSpins", "5"}, {18, 2, "AddSpinsWithCap", "5"}, {20, 3, "AddOneSpin", "5"}}) {
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), c.branch) << c.meter;
        const Components& parts = game.Transition->RetriggerComponents.at(c.list)->items;
        ASSERT_EQ(parts.size(), 3) << c.list;
        const size_t before = play.trace.size();
        parts[3]->Present(2, 0);
        ASSERT_GT(play.trace.size(), before) << c.list;
        EXPECT_THAT(play.trace.back(), testing::HasSubstr(Cat("string \"RetriggerSpins\" \"", c.count, "\""))) << c.list;
    }
    EXPECT_EQ(game.Transition->RetriggerComponents.at("LimitReached")->items.size(), 2);
}

// The alpha of a drawn text: the sixth field after its text.
double AlphaOf(const std::string& line) {
    std::istringstream words(line.substr(line.rfind('"') + 1));
    std::string field;
    for (int n = 0; n < 6; ++n) words >> field;
    return field == "-" ? 1 : std::stod(field.substr(0, field.find(',')));
}

// The count shows from 1.5 s to 4 s of a movie that plays 5 s; the swap and the pop-up's end come with the movie's end.
TEST(QIM056Retrigger, TheCountShowsFromOneAndAHalfToFourSeconds) {
    Play play(PackConfig("game-QIM056"));
    play.Settle("retrigger", 400000);
    const std::vector<std::string> movie = play.Lines({"draw Slot.movie \"XAdditional\""});
    ASSERT_FALSE(movie.empty());
    const double start = TimeOf(movie.front());
    std::vector<double> shown;
    for (const std::string& line : play.Lines({"string \"RetriggerSpins\" \"10\""}))
        if (TimeOf(line) < start + 6 && AlphaOf(line) > 0) shown.push_back(TimeOf(line) - start);
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(shown.front(), 1.5, 0.05);
    EXPECT_NEAR(shown.back(), 4, 0.05);
    double last = start;
    for (const std::string& line : movie)
        if (TimeOf(line) < start + 6) last = TimeOf(line);
    EXPECT_NEAR(last - start, 5, 0.05);
    const std::vector<std::string> swaps = play.Lines({"swap Bonus Bonus"});
    ASSERT_FALSE(swaps.empty());
    EXPECT_NEAR(TimeOf(swaps.front()) - start, 5, 0.05);
}

TEST(QIM056Settings, SixReelsOfFourWithBothStagesBezelsAndTheCashValuesPlacement) {
    Play play(PackConfig("game-QIM056"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, settings.symbolWidth / 192);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, settings.symbolHeight / 168);
    ASSERT_TRUE(settings.scale);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").x, 1440.0 / 1024);
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").y, 900.0 / 768);
    const CellPoint& last = settings.Cell(6, 4);
    EXPECT_DOUBLE_EQ(last.x, settings.reelStripStart.x + 5 * (settings.symbolWidth + settings.dividerWidth));
    EXPECT_DOUBLE_EQ(last.y, settings.reelStripStart.y + 3 * settings.symbolHeight);
    EXPECT_DOUBLE_EQ(settings.symbolOffsets.at("B1").offset->y, -6);
    EXPECT_DOUBLE_EQ(settings.symbolOffsets.at("B1").animationOffset->y, -10);
    const ScatterTallexSettings& values = play.game().Settings2->Ext<ScatterTallexSettings>();
    EXPECT_DOUBLE_EQ(values.scale, 0.8);
    EXPECT_DOUBLE_EQ(values.offsetY, 30);
    EXPECT_EQ(settings.FeatureIndicators, 1);
    // Where the six-reel record has its own banner and total, this game has others.
    ASSERT_TRUE(settings.banner && settings.totalWin);
    EXPECT_EQ(std::tuple(settings.banner->x, settings.banner->y, settings.banner->z), std::tuple(100.0, 100.0, std::optional<int>(5)));
    EXPECT_EQ(std::pair(settings.totalWin->x, settings.totalWin->y), std::pair(70.0, 240.0));
}

}  // namespace
}  // namespace rw::test
