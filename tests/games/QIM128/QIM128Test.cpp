/*
 * Checks the geometry and the bezel drawing of a game whose main and bonus stages have bezels of
 * different sizes. Booting first fills the host's scene with both bezels. The settings check then
 * publishes the bonus settings after the main ones and compares the two, while the drawing checks
 * put art on the host before booting, clear its log, call the bezel drawing by hand and read the
 * lines logged.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "tests/common/LayerTest.h"
#include "tests/families/QIM050/StageTags.h"

namespace rw::test {
namespace {

// The platform is chosen at boot, so this is made inside the test bodies and not used as a
// fixture; a new one per case keeps art and log apart.
struct QIM128 : LayerGame {
    Game& BootOn(std::string_view platform, std::vector<Layer> earlier = {}) {
        testHost.platform = std::string(platform);
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        SetStageTags(testHost);
        // The bezels are measured against 1366 by 768: the main one gives 1440 / 1366 and 900 /
        // 768, about 1.054 and 1.172, the bonus one 1366 / 1366 = 1 and 1152 / 768 = 1.5.
        testHost.SetScene({{"MAIN_BEZEL/X", "5"},
                           {"MAIN_BEZEL/Y", "6"},
                           {"MAIN_BEZEL/WIDTH", "1440"},
                           {"MAIN_BEZEL/HEIGHT", "900"},
                           {"BONUS_BEZEL/X", "-7"},
                           {"BONUS_BEZEL/Y", "-8"},
                           {"BONUS_BEZEL/WIDTH", "1366"},
                           {"BONUS_BEZEL/HEIGHT", "1152"}});
        earlier.push_back({"games/QIM128"});
        return Boot(std::move(earlier), "16X9_4X5_SETTINGS", "16X9_4X5B_SETTINGS");
    }
};

TEST(QIM128Settings, EachStageHasItsOwnBezelOverTheSameSourceAndUnscaledCells) {
    QIM128 test;
    Game& game = test.BootOn("PROTOTYPE");
    // The main settings are copied before the bonus ones are published to the same Settings2, so
    // that both can be compared below.
    const Settings main = *game.Settings2;
    PublishSettings(game, "Bonus");
    const Settings bonus = *game.Settings2;
    for (const Settings* settings : {&main, &bonus}) {
        EXPECT_EQ(std::pair(settings->screen.width, settings->screen.height), std::pair(1440.0, 900.0));
        EXPECT_EQ(std::pair(settings->transitionOffset.x, settings->transitionOffset.y), std::pair(0.0, -180.0));
        EXPECT_EQ(settings->dividerHeight, 0);
        EXPECT_FALSE(settings->backgroundClipping);
        EXPECT_EQ(std::pair(settings->symbolImageWidth, settings->symbolImageHeight), std::pair(240.0, 160.0));
        EXPECT_EQ(std::pair(settings->symbolAnimationWidth, settings->symbolAnimationHeight), std::pair(240.0, 160.0));
        EXPECT_EQ(settings->scale->For("Bonus"), (Point{1, 1.5})) << "the bonus bezel over 1366 by 768";
        EXPECT_EQ(settings->backgroundOffsets->at("Bonus"), (Point{-7, -8}));
    }
    EXPECT_EQ(main.scale->For("Main"), (Point{1440.0 / 1366, 900.0 / 768}));
    EXPECT_EQ(main.backgroundOffsets->at("Main"), (Point{5, 6}));
    EXPECT_EQ(bonus.scale->For("Main"), (Point{1, 1.5})) << "the bonus module reads the bonus bezel for both";
    // The art is 240 by 160, so main narrows it to about 0.967 of its width and bonus lowers it to
    // 0.8625 of its height.
    EXPECT_EQ(main.horizontalSymbolScale, 232.0 / 240);
    EXPECT_EQ(bonus.verticalSymbolScale, 138.0 / 160);
    EXPECT_EQ(std::pair(main.horizontalAnimationScale, bonus.verticalAnimationScale), std::pair(232.0 / 240, 138.0 / 160))
        << "the templates' animation scales, which the family leaves out";
    // Two columns of 208, with a gap of 8 after each, lead from 180 to 612; one row of 138 leads
    // from 140 to 278, with no divider between the rows.
    EXPECT_EQ(bonus.Cell(3, 2).x, 180 + 2 * (208 + 8)) << "no bonus factor on the spacing";
    EXPECT_EQ(bonus.Cell(3, 2).y, 140 + 138);
    // Only the main module carries the reduced bonus geometry's start, from the shared tag, and its divider.
    ASSERT_TRUE(main.bonusReelStripStart);
    // 20 / 191 of 2.5 is about 0.262, so x is about 100.262; y below is 20 plus 17 / 154 of 4,
    // about 20.442.
    EXPECT_DOUBLE_EQ(main.bonusReelStripStart->x, 100 + (1 - 171.0 / 191) * 5 / 2);
    EXPECT_DOUBLE_EQ(main.bonusReelStripStart->y, 20 + (1 - 137.0 / 154) * 4);
    EXPECT_FALSE(bonus.bonusReelStripStart);
    EXPECT_DOUBLE_EQ(main.Keys.Number("bonusDividerWidth"), 10.0 * 5 / 6);
    EXPECT_FALSE(bonus.Keys.Has("bonusDividerWidth"));
    EXPECT_EQ(main.Keys.Number("mult.x"), 790);
    EXPECT_EQ(bonus.Keys.Number("mult.scale"), 1.25);
}

// Which stages show the bezel on each touch platform, and that a movie bezel is never also drawn as a sprite.
TEST(QIM128Render, TabletsDropTheMainStagesBezelAndPhonesKeepBoth) {
    // `drawn` is the start of the one line expected, and is empty when no bezel may be drawn.
    struct Case {
        std::string platform;
        bool bonus, movie;
        std::string drawn;
    };
    for (const Case& c : std::vector<Case>{{"TABLET", false, false, ""},
                                           {"TABLET", true, false, "Bonus.DrawSprite Bezel 0 0 60"},
                                           {"TABLET", true, true, "Bonus.DrawMovie Bezel"},
                                           {"SMARTPHONE", false, false, "Main.DrawSprite Bezel 0 0 60"},
                                           {"SMARTPHONE", false, true, "Main.DrawMovie Bezel"},
                                           {"SMARTPHONE", true, false, "Bonus.DrawSprite Bezel 0 0 60"}}) {
        QIM128 test;
        (c.bonus ? test.testHost.bonus : test.testHost.main).sprites.insert("Bezel");
        // The sprite stays registered beside the movie, so a sprite drawn as well would add a
        // second line and fail the match.
        if (c.movie) (c.bonus ? test.testHost.bonus : test.testHost.main).movies.insert("Bezel");
        Game& game = test.BootOn(c.platform);
        game.LYT.Set("LAYERS.Bezel", 60);
        if (c.bonus) game.Stage = game.BonusStage;
        test.testHost.log.clear();
        game.Platform->UI->Ext<MobileUI>().DrawBezel();
        std::vector<std::string> drawn;
        for (const std::string& line : test.testHost.log.lines)
            if (line.find("Bezel") != std::string::npos) drawn.push_back(line);
        const std::string where = c.platform + (c.bonus ? " bonus" : " main") + (c.movie ? " movie" : "");
        if (c.drawn.empty())
            EXPECT_TRUE(drawn.empty()) << where;
        else
            EXPECT_THAT(drawn, testing::ElementsAre(testing::StartsWith(c.drawn))) << where;
    }
}

// A bezel of a layer under the game's, which the game's drawing replaces rather than passes on to.
void DrawFramedBezel(PlatformUI& self) {
    self.game.Stage->DrawSprite("FramedBezel", 0, 0, 1, {}, nullptr, 1, 1);
}

void LoadFramedBezel(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawBezel = DrawFramedBezel;
}

// The first string is the layer that the test below passes to BootOn; it comes before the game's
// layer there, so the framed drawing is in place for the game to replace.
const Module framedBezel{"tests/QIM128-framed-bezel", "Platform/Mobile/UIRender", LoadFramedBezel};

TEST(QIM128Render, TheBezelIsTheGamesOwnWhateverTheLayerBelowDrew) {
    for (const bool bonus : {false, true}) {
        QIM128 test;
        test.testHost.main.sprites.insert("Bezel");
        test.testHost.bonus.sprites.insert("Bezel");
        Game& game = test.BootOn("SMARTPHONE", {{"tests/QIM128-framed-bezel"}});
        game.LYT.Set("LAYERS.Bezel", 60);
        if (bonus) game.Stage = game.BonusStage;
        test.testHost.log.clear();
        game.Platform->UI->Ext<MobileUI>().DrawBezel();
        std::vector<std::string> drawn;
        for (const std::string& line : test.testHost.log.lines)
            if (line.find("Bezel") != std::string::npos) drawn.push_back(line);
        // The filter also catches "FramedBezel", so a framed drawing would show up as a line of
        // its own, and "DrawSprite FramedBezel" does not hold the expected text.
        EXPECT_THAT(drawn, testing::ElementsAre(testing::HasSubstr("DrawSprite Bezel 0 0 60"))) << (bonus ? "bonus" : "main");
    }
}

}  // namespace
}  // namespace rw::test
