#include "common/Library/Layout.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

Tree Typed(std::string_view text) {
    Tree table = Tree::Table();
    table.Set("VALUE", text);
    return ConvertTableTypes(table).At("VALUE");
}

std::string Describe(const Tree& value) {
    if (value.IsAbsent()) return "absent";
    if (value.IsFlag()) return value.IsTrue() ? "true" : "false";
    if (value.IsNumber()) return fmt::format("{}", value.Number());
    if (value.IsText()) return Cat("\"", value.Text(), "\"");
    std::string items;
    for (const Tree& item : value.Items()) items += Cat(items.empty() ? "" : " ", Describe(item));
    return Cat("{", items, "}");
}

TEST(ConvertTableTypes, TextsBecomeNumbersFlagsListsOrTrimmedTexts) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" 12.5", "12.5"},
        {"0x10", "16"},
        {"1e3", "1000"},
        {"-2 ", "-2"},
        {"0", "0"},
        {"TRUE", "true"},
        {"fAlSe", "false"},
        {"True1", "\"True1\""},
        {"  abc", "\"abc\""},
        {"\t\n12 apples", "\"12 apples\""},
        {"{1, 2.5, {true, x}, }", "{1 2.5 {true \"x\"}}"},
        {"{1,{2,3", "{1 {2 3}}"},
        {"{1,,2}", "{1 2}"},
        {"{}", "{}"},
        {"{a b} tail", "{\"a\" \"b\"}"},
        {" {0x1F,FALSE}", "{31 false}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Describe(Typed(text)), expected) << "from \"" << text << "\"";
}

TEST(ConvertTableTypes, NestedTablesAreTypedInPlaceAndZeroCountsAsSet) {
    Tree section = Tree::Table("PRESENTATION");
    section.Set("ANIMATE.ZOOM.DURATION", "0");
    section.Set("ROLLUP_POPUP", "1");
    section.Set("PRE_ROLL_UP", "false");
    const Tree typed = ConvertTableTypes(section);
    EXPECT_TRUE(typed == section);
    EXPECT_TRUE(section.Find("ANIMATE.ZOOM.DURATION").IsNumber());
    EXPECT_TRUE(section.IsSet("ANIMATE.ZOOM.DURATION"));
    EXPECT_TRUE(section.IsSet("ROLLUP_POPUP"));
    EXPECT_FALSE(section.IsTrue("ROLLUP_POPUP"));
    EXPECT_TRUE(section.Has("PRE_ROLL_UP"));
    EXPECT_FALSE(section.IsSet("PRE_ROLL_UP"));
    EXPECT_FALSE(section.IsSet("POST_ROLL_UP"));
}

struct LayoutTest : GameTest {
    // A scene tag from "KEY=value" pairs; dotted keys make sub-tags.
    void Tag(std::string_view tag, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
        Tree table = Tree::Table(tag);
        for (const auto& [key, value] : values) table.Set(key, value);
        testHost.tags[std::string(tag)] = table;
    }
};

TEST_F(LayoutTest, SectionsComeFromTheirTagsTyped) {
    Tag("LAYERS", {{"SymbolStatic", "20"}, {"Bonus.FreeGamesCounter", "300"}});
    Tag("GAME_FEATURE", {{"RESPINS.COUNT", "3"}});
    Tag("ROLLUP", {{"TYPE", "Fast"}});
    Tag("ROLLUP.Fast", {{"Main.NUM_ROLLUP", "2"}});
    Tag("ROLLUP.Slow", {{"Main.NUM_ROLLUP", "9"}});
    testHost.scene["ROLLUP/TYPE"] = "Fast";
    Tag("SOUND", {{"UNDERSCORE_SEQUENCE", "{Base1, Base2}"}});
    game.LoadLYT();

    EXPECT_EQ(game.Layer("SymbolStatic"), 20);
    EXPECT_EQ(game.LYT.Int("LAYERS.Bonus.FreeGamesCounter"), 300);
    EXPECT_EQ(game.LYT.Number("FEATURE.RESPINS.COUNT"), 3);
    EXPECT_EQ(game.LYT.Int("ROLLUP.Main.NUM_ROLLUP"), 2);
    EXPECT_EQ(game.LYT.Items("SOUND.UNDERSCORE_SEQUENCE").size(), 2);
    EXPECT_EQ(game.LYT.Items("SOUND.UNDERSCORE_SEQUENCE")[2].Text(), "Base2");
    // Every section exists, empty when the scene lacks its tag.
    for (const auto& [section, tag] : LayoutSections) EXPECT_TRUE(game.LYT.At(section).IsTable()) << section;
    EXPECT_FALSE(game.LYT.Has("TUMBLER.GRAVITY"));
    EXPECT_THROW(game.LYT.Number("TUMBLER.GRAVITY"), Error);
}

TEST_F(LayoutTest, ARebuildReplacesTheWholeTableAndLayersFollowIt) {
    Tag("LAYERS", {{"WinBox", "40"}});
    Tag("SPINNER", {{"SPEED", "12"}});
    game.LoadLYT();
    EXPECT_TRUE(game.Layers == game.LYT.At("LAYERS"));

    // Run-time changes last until the next load, through either name.
    game.Layers.Set("WinBox", 99);
    EXPECT_EQ(game.Layer("WinBox"), 99);
    game.LYT.Set("SPINNER", game.LYT.At("SPINNER_BONUS"));
    const Tree held = game.LYT.At("LAYERS");

    game.LoadLYT();
    EXPECT_EQ(game.Layer("WinBox"), 40);
    EXPECT_EQ(game.LYT.Number("SPINNER.SPEED"), 12);
    EXPECT_TRUE(game.Layers == game.LYT.At("LAYERS"));
    EXPECT_FALSE(held == game.Layers);
    EXPECT_EQ(held.Int("WinBox"), 99);
}

TEST_F(LayoutTest, AliasedSectionsAreOneTable) {
    Tag("SPINNER_BONUS", {{"SPEED", "30"}});
    game.LoadLYT();
    game.LYT.SetAt("SPINNER", game.LYT.At("SPINNER_BONUS"));
    game.LYT.Set("SPINNER.SPEED", 31);
    EXPECT_EQ(game.LYT.Number("SPINNER_BONUS.SPEED"), 31);
}

TEST_F(LayoutTest, AnAssetsSourceSizeScalesItIntoASymbolCell) {
    game.Settings2->symbolWidth = 256;
    game.Settings2->symbolHeight = 200;
    Tag("MOVIE_SIZES", {{"M1Win.Main.WIDTH", "128"},
                        {"M1Win.Main.HEIGHT", "400"},
                        {"M2Win.All.WIDTH", "128"},
                        {"M2Win.All.HEIGHT", "100"},
                        {"M2Win.All.XSCALE", "1.5"},
                        {"M2Win.All.YSCALE", "1.5"}});
    game.LoadLYT();
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M1Win.Main.width"), 2);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M1Win.Main.height"), 0.5);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M2Win.All.width"), 1.5);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M2Win.All.height"), 1.5);

    game.Settings2 = nullptr;
    EXPECT_THAT([&] { game.LoadLYT(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Settings2")));
}

TEST_F(LayoutTest, AssetEntriesKeepOnlyTheirScalesAndOffsets) {
    Tag("MOVIE_SIZES", {{"B1Win.Main.XSCALE", "1.5"},
                        {"B1Win.Main.YSCALE", "1.25"},
                        {"B1Win.Main.XOFFSET", "-4"},
                        {"B1Win.Main.YOFFSET", "6"},
                        {"B1Win.Main.LOOP", "TRUE"},
                        {"B1Win.Bonus.XSCALE", "2"},
                        {"*Land.All.NOTE", "x"}});
    Tag("SPRITE_SIZES",
        {{"WW.All.XOFFSET", "3"}, {"WW.All.YOFFSET", "0"}, {"WW.All.XBRIDGE.ADDITIONAL_SCALE", "0.5"}, {"W2.All.XOFFSET", "3"}});
    game.LoadLYT();

    const Tree main = game.LYT.Find("MOVIE_PROPERTIES.B1Win.Main");
    EXPECT_EQ(main.Number("width"), 1.5);
    EXPECT_EQ(main.Number("height"), 1.25);
    EXPECT_EQ(main.Number("xOffset"), -4);
    EXPECT_EQ(main.Number("yOffset"), 6);
    EXPECT_EQ(main.Entries().size(), 4u);
    // One of the two scales is not enough, and an entry with neither scales nor offsets is empty.
    EXPECT_TRUE(game.LYT.Find("MOVIE_PROPERTIES.B1Win.Bonus").Entries().empty());
    EXPECT_TRUE(game.LYT.Find("MOVIE_PROPERTIES.*Land.All").IsTable());
    EXPECT_TRUE(game.LYT.Find("MOVIE_PROPERTIES.*Land.All").Entries().empty());
    // Without a scaled build the bridge's scale is dropped.
    EXPECT_FALSE(game.LYT.Has("SPRITE_PROPERTIES.WW.All.xBridgeAdditionalScale"));
    EXPECT_EQ(game.LYT.Number("SPRITE_PROPERTIES.WW.All.yOffset"), 0);
    // An offset that the scene lacks is absent, not a failed load.
    EXPECT_EQ(game.LYT.Number("SPRITE_PROPERTIES.W2.All.xOffset"), 3);
    EXPECT_FALSE(game.LYT.Has("SPRITE_PROPERTIES.W2.All.yOffset"));

    host::XBridge bridge{.Enabled = true, .Scale = 2};
    testHost.host.xBridge = &bridge;
    game.LoadLYT();
    EXPECT_EQ(game.LYT.Number("SPRITE_PROPERTIES.WW.All.xBridgeAdditionalScale"), 0.5);
}

}  // namespace
}  // namespace rw::test
