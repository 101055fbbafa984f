// The older generation's 16:10 five-by-three settings are the current template's, field for field.
#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Keeps the x and y of each cell, in order, so that a reel can be matched as a whole against plain
// Point values.
std::vector<Point> Points(const List<CellPoint>& cells) {
    std::vector<Point> points;
    for (const CellPoint& cell : cells) points.push_back({cell.x, cell.y});
    return points;
}

TEST(ArchiveSettings, TheFiveByThreeTemplateIsTheCurrentOne) {
    // Both games get the same layout through this one lambda, so a difference in the checks below
    // comes from the settings code and not from the scene.
    const auto scene = [](TestHost& testHost) {
        testHost.scene = {{"SYMBOL/WIDTH", "200"}, {"SYMBOL/HEIGHT", "150"}, {"REELS_TOP_LEFT/X", "100"},  {"REELS_TOP_LEFT/Y", "50"},
                          {"DIVIDER/WIDTH", "10"}, {"DIVIDER/HEIGHT", "5"},  {"GAME_BEZEL/WIDTH", "1440"}, {"GAME_BEZEL/HEIGHT", "900"}};
    };
    ArchiveGame archive;
    scene(archive.testHost);
    Settings& older = *archive.Boot().Settings2;
    TestHost testHost;
    scene(testHost);
    const auto current = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    Settings& now = *current->Settings2;

    for (Settings* settings : {&older, &now}) {
        settings->CalculateSettings({3, 3, 3, 3, 3}, std::nullopt);
        settings->CalculateSettings({3, 3, 3, 3, 3}, std::nullopt);
        // Lists count from 1, so reel[2] is the second reel. Its x is 100 + (200 + 10) = 310, one
        // symbol and one divider right of the first; its rows step by 150 + 5 = 155 from 50.
        // Dividers lie one thickness before each reel and row: 100 - 10 = 90 and 50 - 5 = 45, then
        // the same steps.
        EXPECT_THAT(Points(settings->reel[2]), ElementsAre(Point{310, 50}, Point{310, 205}, Point{310, 360}));
        EXPECT_THAT(settings->dividerX, ElementsAre(90, 300, 510, 720, 930)) << "computed again, not appended to";
        EXPECT_THAT(settings->dividerY, ElementsAre(45, 200, 355));
    }
    EXPECT_EQ(older.horizontalSymbolScale, now.horizontalSymbolScale);
    EXPECT_EQ(older.transitionOffset.x, now.transitionOffset.x);
    EXPECT_EQ(older.banner->z, now.banner->z);
    EXPECT_EQ(older.blankSymbol, now.blankSymbol);
    EXPECT_EQ(older.Keys.Entries().size(), now.Keys.Entries().size());
    EXPECT_THROW(older.CalculateSettings({3, 3, 3, 3, 3, 3}), Error) << "five reels at most, one offset each";
}

// The legacy positions of the older generation place the retrigger texts at the origin and leave their alignment to the
// pop-up; the meters still come from the layout.
TEST(ArchiveSettings, TheLegacyPositionsGiveTheRetriggerTextsNoAlignment) {
    ArchiveGame archive;
    archive.testHost.SetScene({{"CREDIT_METER/X", "300"}, {"CREDIT_METER/Y", "850"}});
    Game& game = archive.Boot();
    Settings& settings = *game.Settings2;
    // The three texts start off the origin and with an alignment, so the zeros and the missing
    // alignment below can come from nothing but the load that follows.
    settings.retriggerFont = settings.retriggerLimitFont = settings.retriggerCapFont = PanelPoint{.x = 5, .y = 6, .alignment = "left"};
    game.Load("Platform/Prototype/LegacySettings");
    for (const std::optional<PanelPoint>& text : {settings.retriggerFont, settings.retriggerLimitFont, settings.retriggerCapFont}) {
        // An assertion that ends the test, because the lines after it dereference the optional.
        ASSERT_TRUE(text);
        EXPECT_EQ(text->x, 0);
        EXPECT_EQ(text->y, 0);
        EXPECT_EQ(text->alignment, std::nullopt);
    }
    ASSERT_TRUE(settings.creditMeter);
    EXPECT_EQ(settings.creditMeter->x, 300);
    EXPECT_EQ(settings.creditMeter->y, 850);
}

}  // namespace
}  // namespace rw::test
