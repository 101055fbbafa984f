// The older generation's 16:10 five-by-three settings are the current template's, field for field.
#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

std::vector<Point> Points(const List<CellPoint>& cells) {
    std::vector<Point> points;
    for (const CellPoint& cell : cells) points.push_back({cell.x, cell.y});
    return points;
}

TEST(ArchiveSettings, TheFiveByThreeTemplateIsTheCurrentOne) {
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

}  // namespace
}  // namespace rw::test
