/*
 * Checks how a settings record is made, filled from layout values and turned into reel cells,
 * dividers and scales. Some tests load a whole game through the host with a named settings module,
 * which also covers publishing and refusal of bad layouts. Others build a record from a template
 * or from scene keys in a ready game and call CalculateSettings themselves. Layout values must be
 * in the test host before the record is made, while changes to the record's own fields take effect
 * at the next calculation. Expected coordinates follow from the strip's start, the cell size and
 * the divider size.
 */
#include "common/Library/Settings.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Keeps x and y of each cell, in order, so that a whole reel can be compared with a list of
// points.
std::vector<Point> Points(const List<CellPoint>& cells) {
    std::vector<Point> points;
    for (const CellPoint& cell : cells) points.push_back({cell.x, cell.y});
    return points;
}

struct SettingsTest : GameTest {
    // Makes a record from a template inside the fixture's game. The scene has to be filled before
    // this call, because the template takes its sizes from it.
    Settings& Make(Geometry geometry) {
        Settings& settings = MakeSettings(game, geometry);
        // Drops what loading and the template printed, so a later look at the printed lines sees
        // the calculation's own.
        testHost.printed.clear();
        return settings;
    }
};

TEST_F(SettingsTest, TheHostPublishesTheCalculatedRecordItselfBeforeTheRoot) {
    ASSERT_TRUE(game.Settings2);
    // Both names hold one record and not two equal ones, which is why the write through Settings2
    // below shows up in Settings_Definition.
    EXPECT_EQ(game.Settings2.get(), game.Settings_Definition.get());
    EXPECT_EQ(game.Settings2->reel.size(), 5);
    EXPECT_EQ(game.Settings2->reel[1].size(), 3);
    game.Settings2->symbolWidth = 7;
    EXPECT_EQ(game.Settings_Definition->symbolWidth, 7);
}

// Every symbol's place and scale comes from the cell and the dividers, and the reels' window from the cut-off offsets: a
// layout whose cell has no size, or whose sizes no screen holds, is refused when the settings are published, naming the key.
TEST(Settings, SizesOfNoNumberOrTooLargeForTheScreenAreRefused) {
    const std::pair<std::string, std::string> cases[] = {{"SYMBOL/WIDTH", ""},
                                                         {"SYMBOL/HEIGHT", "-1"},
                                                         {"SYMBOL/WIDTH", "1e308"},
                                                         {"SYMBOL/HEIGHT", "nan"},
                                                         {"DIVIDER/WIDTH", "1e308"},
                                                         {"DIVIDER/HEIGHT", "-1e308"},
                                                         {"SPINNER/CUTOFF_WINDOW_OFFSET/TOP", "1e308"},
                                                         {"SPINNER/CUTOFF_WINDOW_OFFSET/BOTTOM", "-1e9"}};
    for (const auto& [key, value] : cases) {
        // A fresh host for each case keeps one bad value from causing the next case's error.
        TestHost testHost;
        if (key.starts_with("SPINNER/")) {
            testHost.tags["SPINNER"] = Tree::Table();
            // The part after the last slash is the field's name:
            // "SPINNER/CUTOFF_WINDOW_OFFSET/TOP" sets CUTOFF_WINDOW_OFFSET.TOP in the SPINNER
            // table.
            testHost.tags["SPINNER"].Set(Cat("CUTOFF_WINDOW_OFFSET.", key.substr(key.rfind('/') + 1)), value);
        } else {
            testHost.scene[key] = value;
        }
        // The error names the key with dots for slashes, so "SYMBOL/WIDTH" is looked for as
        // "layout SYMBOL.WIDTH".
        std::string named = Cat("layout ", key);
        std::replace(named.begin(), named.end(), '/', '.');
        EXPECT_THAT([&] { host::LoadGame(testHost.host, {.layers = {{"common"}}}); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(named)))
            << key << " " << value;
    }
}

TEST(Settings, TheSettingsModuleTakesLayoutValuesAndReportsItsSteps) {
    TestHost testHost;
    testHost.scene = {{"SYMBOL/WIDTH", "224"},       {"SYMBOL/HEIGHT", "224"},     {"REELS_TOP_LEFT/X", "100"},
                      {"REELS_TOP_LEFT/Y", "50"},    {"DIVIDER/WIDTH", "10"},      {"DIVIDER/HEIGHT", "5"},
                      {"GAME_BEZEL/WIDTH", "1440"},  {"GAME_BEZEL/HEIGHT", "900"}, {"SYMBOL_ANIM_SCALE/X", "1.5"},
                      {"SYMBOL_ANIM_SCALE/Y", "0.5"}};
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}, .settingsModule = "16x10_3x5_settings"});
    // Loading may print more after the calculation; the first seven lines and their order are what
    // is fixed here.
    testHost.printed.resize(7);
    EXPECT_THAT(testHost.printed, ElementsAre("Package path: PROTOTYPE", "Settings loaded", "Calculating settings...",
                                              "Re-initializing tables...", "Recalculating reel X and Y offsets...",
                                              "Recalculating divider X and Y offsets...", "====== Settings calculated! ======"));
    const Settings& settings = *game->Settings2;
    // A reel's step is the cell plus a divider, 224 + 10 = 234, so the second reel is at 100 + 234
    // = 334. Rows step by 224 + 5 = 229 from 50.
    EXPECT_THAT(Points(settings.reel[2]), ElementsAre(Point{334, 50}, Point{334, 279}, Point{334, 508}));
    // Each divider lies its own width before its reel, 100 - 10 = 90, and then follows the reels'
    // step of 234. The rows do the same from 50 - 5 = 45.
    EXPECT_THAT(settings.dividerX, ElementsAre(90, 324, 558, 792, 1026));
    EXPECT_THAT(settings.dividerY, ElementsAre(45, 274, 503));
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 224.0 / 256);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 1);
    // The stage scale is the bezel's size over a source of 1024 by 768.
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").x, 1440.0 / 1024);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").y, 900.0 / 768);
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.5, 0.5}));
    EXPECT_EQ(settings.messageArea->right.x, 1337);
}

// Six by four on 16:9 has a whole record of its own: no background, the rows touching whatever the reel offsets say, and
// dividers for the reels that the host has.
TEST(Settings, TheWideSixByFourRecordIsWholeAndItsRowsTouch) {
    TestHost testHost;
    testHost.scene = {{"SYMBOL/WIDTH", "200"},    {"SYMBOL/HEIGHT", "155"}, {"REELS_TOP_LEFT/X", "74"},
                      {"REELS_TOP_LEFT/Y", "15"}, {"DIVIDER/WIDTH", "4"},   {"DIVIDER/HEIGHT", "6"}};
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}, .settingsModule = "16X9_4X6_SETTINGS"});
    Settings& settings = *game->Settings2;
    // This record ignores reel offsets: the second reel still starts at 15 below, not at 55.
    settings.reelOffsets[2].y = 40;
    settings.CalculateSettings({3, 3, 3, 3, 3}, std::nullopt);
    // Columns keep their divider, 74 + 200 + 4 = 278, but rows step by the bare cell height of 155
    // although the layout gives a divider height of 6.
    EXPECT_THAT(Points(settings.reel[2]), ElementsAre(Point{278, 15}, Point{278, 170}, Point{278, 325}));
    // Five dividers for the five reels passed in, not six for the module's name; the first is at
    // 74 - 4 = 70.
    EXPECT_THAT(settings.dividerX, ElementsAre(70, 274, 478, 682, 886));
    // With touching rows the divider positions are the rows' own tops.
    EXPECT_THAT(settings.dividerY, ElementsAre(15, 170, 325));
    EXPECT_FALSE(settings.scale);
    EXPECT_TRUE(settings.backgroundDimensions.empty());
    EXPECT_FALSE(settings.backgroundOffsets);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, settings.horizontalSymbolScale);
    EXPECT_EQ(settings.blankSymbol, 16);
    EXPECT_EQ(settings.messageArea->center.y, 660);
    EXPECT_EQ(settings.banner->z, 5);
    // The meters, counters and buttons stand higher than the template's.
    for (const auto& [point, x, y] : {std::tuple{&settings.creditMeter, 340, 684},
                                      {&settings.winDisplay, 685, 696},
                                      {&settings.betMeter, 835, 684},
                                      {&settings.informationMeter, 1160, 686},
                                      {&settings.spinsPlayed, 214, 8},
                                      {&settings.autoPlayButton, 118, 690},
                                      {&settings.doubleUpButton, 1134, 690}})
        EXPECT_EQ(std::pair((*point)->x, (*point)->y), std::pair(double(x), double(y)));
    EXPECT_EQ(std::pair(settings.totalWin->x, settings.totalWin->y), std::pair(700.0, 240.0));
    EXPECT_EQ(settings.Keys.Text("bonusSymbolsByReel"), "011110");
    EXPECT_EQ(settings.Keys.Text("posEdit.denomButton.imgId"), "DenomButton");
}

// The four-by-four and the cabinets' six-by-four start from the four-row template; the cabinets' has an offset per reel.
TEST(Settings, TheFourRowTemplatesPlaceTheHostsReels) {
    for (const auto& [module, reels] : {std::pair{"16X10_4X4_SETTINGS", 4}, {"DURNA_4X6_SETTINGS", 6}}) {
        SCOPED_TRACE(module);
        TestHost testHost;
        testHost.scene = {{"SYMBOL/WIDTH", "224"}, {"SYMBOL/HEIGHT", "168"}, {"GAME_BEZEL/WIDTH", "1440"}, {"GAME_BEZEL/HEIGHT", "900"}};
        const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}, .settingsModule = module});
        Settings& settings = *game->Settings2;
        // The load has already calculated once for the host's reels; this call replaces that
        // result with the reel count under test, four rows on each.
        settings.CalculateSettings(List<int>::Filled(reels, 4), std::nullopt);
        EXPECT_EQ(settings.reel.size(), reels);
        EXPECT_EQ(settings.dividerY.size(), 4);
        EXPECT_EQ(settings.symbolAnimationHeight, 168);
        // The module is a char pointer here, so it is made a string to compare text and not
        // addresses. Five offsets are enough for four reels, but six reels need the sixth.
        EXPECT_EQ(settings.reelOffsets.size(), std::string(module) == "DURNA_4X6_SETTINGS" ? 6 : 5);
    }
}

TEST_F(SettingsTest, ThreeFourFourFourThreeCentresTheShortReels) {
    testHost.scene = {{"DIVIDER/WIDTH", "10"}, {"DIVIDER/HEIGHT", "5"}};
    Settings& settings = Make(Geometry::k34443);
    settings.CalculateSettings({3, 4, 4, 4, 3});
    // A short reel starts half a cell lower than a tall one: 85 + 168 / 2 = 169. The divider
    // height has no part in that half, though it does count in the row step of 168 + 5 = 173.
    EXPECT_THAT(Points(settings.reel[1]), ElementsAre(Point{144, 169}, Point{144, 342}, Point{144, 515}));
    EXPECT_THAT(Points(settings.reel[2]), ElementsAre(Point{378, 85}, Point{378, 258}, Point{378, 431}, Point{378, 604}));
    EXPECT_THAT(Points(settings.reel[5]), ElementsAre(Point{1080, 169}, Point{1080, 342}, Point{1080, 515}));
    EXPECT_THAT(settings.dividerX, ElementsAre(134, 368, 602, 836, 1070));
    // Row dividers follow the four-row reels, from 85 - 5 = 80, even though the first reel has
    // three rows.
    EXPECT_THAT(settings.dividerY, ElementsAre(80, 253, 426, 599));
    EXPECT_TRUE(settings.symbolOffsets.empty());
    // Cells of 224 x 168 over movie frames of 224 x 224.
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 0.75);
    // A calculation again rebuilds the lists rather than extending them.
    settings.CalculateSettings({3, 4, 4, 4, 3});
    EXPECT_EQ(settings.reel.size(), 5);
    EXPECT_EQ(settings.dividerY.size(), 4);
}

TEST_F(SettingsTest, AReelOffsetLowersOnlyItsReel) {
    testHost.scene = {{"SYMBOL/WIDTH", "200"}, {"SYMBOL/HEIGHT", "100"}};
    Settings& settings = Make(Geometry::k16x10_4x5);
    // The offset is added when cells are calculated, so it has to be set before the call below.
    settings.reelOffsets[2].y = 20;
    settings.CalculateSettings({4, 4, 4, 4, 4});
    EXPECT_EQ(settings.reel[2][1].y, 20);
    EXPECT_EQ(settings.reel[3][1].y, 0);
    // Dividers of 0: the cells touch and the dividers lie on the reels.
    EXPECT_THAT(settings.dividerX, ElementsAre(0, 200, 400, 600, 800));
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 100.0 / 168);
    EXPECT_TRUE(settings.animationsLayout);
}

TEST_F(SettingsTest, TheReducedGeometryShrinksTheSpacingButNotTheDividers) {
    testHost.scene = {{"DIVIDER/WIDTH", "10"}, {"DIVIDER/HEIGHT", "4"}, {"GAME_BEZEL/WIDTH", "2048"}, {"GAME_BEZEL/HEIGHT", "768"}};
    Settings& settings = Make(Geometry::k16x9_4x5B);
    settings.CalculateSettings({4, 4, 4, 4, 4});
    // The template's cell of 232 by 155 is reduced to about 207.71 by 137.89. Dividers are added
    // after the reduction at full size, so reels stand about 217.71 apart and rows about 141.89.
    const double w = 232 * 171.0 / 191, h = 155 * 137.0 / 154;
    EXPECT_NEAR(settings.reelStripStart.x, 142.733, 1e-3);
    EXPECT_NEAR(settings.reelStripStart.y, 83.442, 1e-3);
    EXPECT_DOUBLE_EQ(settings.reel[2][1].x - settings.reel[1][1].x, w + 10);
    EXPECT_DOUBLE_EQ(settings.reel[1][2].y - settings.reel[1][1].y, h + 4);
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 232.0 / 256 * 171 / 191);
    // The one-pair scale comes from the main background when the game gives none of its own.
    ASSERT_TRUE(settings.scale->pair);
    // Bonus has no entry of its own and gets the pair: 2048 / 1024 = 2 and 768 / 768 = 1.
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{2, 1}));
    EXPECT_THAT(testHost.printed, testing::Contains("reels calculated"));
}

TEST_F(SettingsTest, AScaleAnswersForTheStageThenThePairThenOne) {
    // Bonus is found among the stages, Main falls back to the pair, and a scale with neither
    // answers 1 by 1, so a caller can multiply by the result without a check.
    StageScale scale{.pair = Point{1, 1}, .stages = {{"Bonus", {0.5, 0.5}}}};
    EXPECT_EQ(scale.For("Bonus"), (Point{0.5, 0.5}));
    EXPECT_EQ(scale.For("Main"), (Point{1, 1}));
    EXPECT_EQ(StageScale{}.For("Main"), (Point{1, 1}));
}

TEST_F(SettingsTest, MoreReelsThanOffsetsOrASourceOfNoSizeIsAnError) {
    Settings& settings = Make(Geometry::k16x10_3x5);
    // Each reel needs an offset, and this template has none for a sixth reel, so the calculation
    // throws instead of reading past the list.
    EXPECT_THROW(settings.CalculateSettings({3, 3, 3, 3, 3, 3}), Error);
    // A scene-key layout without "SYMBOL" "IMAGEWIDTH".
    Settings& scened = MakeSceneSettings(game);
    EXPECT_THROW(scened.CalculateSettings({3, 3, 3, 3, 3}), Error);
    // A background's source of no size, by each stage and by the one pair, would scale what is drawn over it without end.
    for (const Geometry geometry : {Geometry::k16x10_3x5, Geometry::k16x9_4x5}) {
        Settings& bezel = Make(geometry);
        // The height would be divided by the source height, 900 / 0, so the zero has to be caught
        // before a scale comes of it.
        bezel.backgroundDimensions["Main"] = {.Width = 1440, .Height = 900, .SrcImageWidth = 1440, .SrcImageHeight = 0};
        EXPECT_THAT(
            [&] {
                bezel.CalculateSettings({4, 4, 4, 4, 4});
            },
            testing::ThrowsMessage<Error>(testing::HasSubstr("a source size must be above 0")));
    }
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(SettingsTest, TheSceneKeyStyleReadsEveryPointAndLayerFromTheLayout) {
    testHost.scene = {{"SYMBOL/WIDTH", "224"},
                      {"SYMBOL/HEIGHT", "168"},
                      {"SYMBOL/IMAGEWIDTH", "256"},
                      {"SYMBOL/IMAGEHEIGHT", "192"},
                      {"METER.CREDIT/FONTX", "470"},
                      {"METER.CREDIT/LABELX", "380"},
                      {"METER.CREDIT/ALIGNMENT", "right"},
                      {"LAYERS/MeterPanel", "12"},
                      {"LAYERS.Bonus/RetriggerMovie", "30"},
                      {"RETRIGGER.CAP_FONT/X", "640"},
                      {"TRANSITION/OUTROFONT_Y", "500"},
                      {"LAYERS/TransitionFromBonus", "40"},
                      {"SPRITE_SIZES.B1/XOFFSET", "4"},
                      {"PRESENTATION/POST_ROLL_UP", "Hold"}};
    testHost.tags["SPRITE_SIZES"] = Tree::Table();
    testHost.tags["SPRITE_SIZES"].Set("B1.XOFFSET", "4");
    Settings& settings = MakeSceneSettings(game);
    EXPECT_EQ(settings.symbolAnimationHeight, 192);
    // One meter item feeds two points: FONTX places the number and LABELX its label.
    EXPECT_EQ(settings.creditDisplay->x, 470);
    EXPECT_EQ(settings.creditMeter->x, 380);
    EXPECT_EQ(settings.creditDisplay->alignment, "right");
    EXPECT_EQ(settings.creditMeter->z, 12);
    EXPECT_EQ(settings.retriggerCapFont->x, 640);
    EXPECT_EQ(settings.retriggerCapFont->z, 30);
    EXPECT_EQ(settings.outroFont->y, 500);
    EXPECT_EQ(settings.outroFont->z, 40);
    // The total win takes its height from the outro font's item; the scene has no item for it
    // alone.
    EXPECT_EQ(settings.totalWin->y, 500);
    // An offset that the layout leaves out counts as 0, here the y.
    EXPECT_EQ(settings.symbolOffsets.at("B1").offset, (Point{4, 0}));
    EXPECT_EQ(settings.postRollup, "Hold");
    settings.CalculateSettings({3, 3, 3, 3, 3});
    // The divisor is the layout's IMAGEHEIGHT of 192, where the templates divide by 256; 168 / 192
    // is 0.875.
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 168.0 / 192);
}

// The layer items stay outside the items' prefix: "INTERFACE.METER.WIN" is placed on "LAYER.BONUS", not "INTERFACE.LAYER.BONUS".
TEST_F(SettingsTest, TheUpperCaseNamingTakesItsLayersFromTheirOwnItems) {
    // The two SYMBOL_STATIC items tell the lookups apart: 7 means the layer was read without the
    // prefix, 70 would mean the prefix was put in front of it.
    testHost.scene = {{"LAYER/SYMBOL_STATIC", "7"},
                      {"LAYER.BONUS/FREE_GAMES_COUNTER", "8"},
                      {"LAYER.TRANSITION/MOVIE", "9"},
                      {"INTERFACE.LAYER/SYMBOL_STATIC", "70"},
                      {"INTERFACE.METER.WIN/FONTY", "800"}};
    Settings& settings = MakeSceneSettings(game, {.prefix = "INTERFACE.", .upperCaseLayers = true, .layers = "LAYER"});
    EXPECT_EQ(settings.symbolStatic, 7);
    EXPECT_EQ(settings.totalSpins->z, 8);
    // One transition layer item serves both the intro font and the transition's offset.
    EXPECT_EQ(settings.introFont->z, 9);
    EXPECT_EQ(settings.transitionOffset.z, 9);
    EXPECT_EQ(settings.winDisplay->y, 800);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// A game's settings module: a template, then what differs.
void LoadGameSettings(Game& game) {
    // The template comes first because it makes the record; values written before it would belong
    // to another one. The cells are calculated after this function returns, so the new start
    // reaches them without a call here.
    Settings& settings = MakeSettings(game, Geometry::k16x10_4x5);
    settings.reelStripStart = {120, 85};
    settings.Keys.Set("B1ImageHeight", 300);
}

// Constructing the module is what makes its name known to the loader: nothing else refers to this
// object, and the test asks for it by name.
const Module gameSettings{"games/EXAMPLE", "EXAMPLE_SETTINGS", LoadGameSettings};

TEST(Settings, AGamesModuleStatesOnlyItsDifferences) {
    TestHost testHost;
    testHost.rows = 4;
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"games/EXAMPLE"}}, .settingsModule = "EXAMPLE_SETTINGS"});
    const Settings& settings = *game->Settings2;
    // The first cell lies on the module's own start of 120, which shows that the calculation ran
    // after the module.
    EXPECT_EQ(settings.reel[1][1].x, 120);
    EXPECT_EQ(settings.reel[1].size(), 4);
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_EQ(settings.Keys.Int("B1ImageHeight"), 300);
}

// A settings module that keeps the record in play, rather than making one.
void KeepThePublishedRecord(Game& game) {
    // Both names now hold the published record, so the key set below changes the settings already
    // in play.
    game.Settings_Definition = game.Settings2;
    game.Settings_Definition->Keys.Set("B1ImageHeight", 320);
}

const Module keptSettings{"games/EXAMPLE", "KEPT_SETTINGS", KeepThePublishedRecord};

// Every load of a settings module says whether the active settings already were the record it leaves: never after one that
// makes its record anew, as the templates do.
TEST(Settings, ALoadSaysWhetherTheActiveSettingsAlreadyWereItsRecord) {
    TestHost testHost;
    testHost.rows = 4;
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"games/EXAMPLE"}}, .settingsModule = "EXAMPLE_SETTINGS"});
    // The template made a new record during this load, so the active one was not the record the
    // module left.
    EXPECT_FALSE(game->RELOADING_SETTINGS);
    // Holding a reference keeps the first record alive, so the comparison after the second load is
    // between two live records.
    const Ref<Settings> published = game->Settings2;
    LoadSettings(*game, "KEPT_SETTINGS");
    EXPECT_TRUE(game->RELOADING_SETTINGS);
    EXPECT_EQ(game->Settings2, published);
    // The kept module writes 320 over the 300 that the first module had put in the same record.
    EXPECT_EQ(game->Settings2->Keys.Int("B1ImageHeight"), 320);
}

TEST(Settings, AMissingSettingsModuleIsAnError) {
    TestHost testHost;
    EXPECT_THROW(host::LoadGame(testHost.host, {.layers = {{"common"}}, .settingsModule = "NO_SUCH_SETTINGS"}), Error);
}

}  // namespace
}  // namespace rw::test
