/*
 * Checks how the texts of scene tags become the typed tables of game.LYT. Tag only stores texts in
 * the test host; LoadLYT reads them, converts them, and works out scale factors from asset sizes
 * and the symbol cell. Anything a test changes in the tags or in Settings2 therefore shows only
 * after the next load. The first tests run the conversion alone, without a game.
 */
#include "common/Library/Layout.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

// The conversion works on tables, so a single text is wrapped in one and read back under its key.
Tree Typed(std::string_view text) {
    Tree table = Tree::Table();
    table.Set("VALUE", text);
    return ConvertTableTypes(table).At("VALUE");
}

// Writes a value so that its type shows: texts are quoted, while numbers and flags are bare. No
// description is empty, even that of an empty text or list, so an empty items can only mean that
// the first item is next and no space is due.
std::string Describe(const Tree& value) {
    if (value.IsAbsent()) return "absent";
    if (value.IsFlag()) return value.IsTrue() ? "true" : "false";
    if (value.IsNumber()) return fmt::format("{}", value.Number());
    if (value.IsText()) return Cat("\"", value.Text(), "\"");
    std::string items;
    for (const Tree& item : value.Items()) items += Cat(items.empty() ? "" : " ", Describe(item));
    return Cat("{", items, "}");
}

// A number must take up the whole text apart from the white space around it, so "12 apples" stays
// a text, and "True1" is no flag. In a list both commas and spaces separate, empty items are
// skipped, lists left open are closed at the end of the text, and whatever follows the closing
// brace is dropped.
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

// The section passed in is changed itself, so the caller's own handle sees the new types. Being
// set is wider than being true: 0 and 1 count as set though 1 is not true, while a false flag is
// present but not set.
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
        // A second Tag with the same name replaces the whole table, so no keys of the first are
        // left over.
        testHost.tags[std::string(tag)] = table;
    }
};

// A section may be named differently from its tag, as FEATURE is from GAME_FEATURE. For the
// rollup, the type picks the variant tag, whose values land directly under ROLLUP: with "Fast" the
// 2 is loaded and the 9 of "Slow" is not.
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
    // Items are numbered from 1, so [2] is the last of the two.
    EXPECT_EQ(game.LYT.Items("SOUND.UNDERSCORE_SEQUENCE")[2].Text(), "Base2");
    // Every section exists, empty when the scene lacks its tag.
    for (const auto& [section, tag] : LayoutSections) EXPECT_TRUE(game.LYT.At(section).IsTable()) << section;
    EXPECT_FALSE(game.LYT.Has("TUMBLER.GRAVITY"));
    // Reading a missing number throws instead of giving 0, so code with an optional key has to ask
    // Has first.
    EXPECT_THROW(game.LYT.Number("TUMBLER.GRAVITY"), Error);
}

TEST_F(LayoutTest, ARebuildReplacesTheWholeTableAndLayersFollowIt) {
    Tag("LAYERS", {{"WinBox", "40"}});
    Tag("SPINNER", {{"SPEED", "12"}});
    game.LoadLYT();
    // Layers and the LAYERS section are one table, so a change through either name shows in both.
    // A reload has to point both at the new table, or Layer would go on reading old values.
    EXPECT_TRUE(game.Layers == game.LYT.At("LAYERS"));

    // Run-time changes last until the next load, through either name.
    game.Layers.Set("WinBox", 99);
    EXPECT_EQ(game.Layer("WinBox"), 99);
    game.LYT.Set("SPINNER", game.LYT.At("SPINNER_BONUS"));
    // A copied Tree still refers to the same table. After the reload it holds the old one, with
    // its 99, so a section kept across LoadLYT goes stale and must be fetched again.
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
    // SetAt makes both names lead to one table, so the write through SPINNER is read back through
    // SPINNER_BONUS.
    game.LYT.SetAt("SPINNER", game.LYT.At("SPINNER_BONUS"));
    game.LYT.Set("SPINNER.SPEED", 31);
    EXPECT_EQ(game.LYT.Number("SPINNER_BONUS.SPEED"), 31);
}

TEST_F(LayoutTest, AnAssetsSourceSizeScalesItIntoASymbolCell) {
    game.Settings2->symbolWidth = 256;
    game.Settings2->symbolHeight = 200;
    // A scale is the cell's size over the asset's. M1Win gets 256 / 128 = 2 and 200 / 400 = 0.5.
    // M2Win would get 2 and 2, but it has both scales of its own, so 1.5 is used. M3Win has only
    // XSCALE, which is ignored, and so gets 2 and 2. An offset in y alone, as in M2Win, is
    // dropped.
    Tag("MOVIE_SIZES", {{"M1Win.Main.WIDTH", "128"},
                        {"M1Win.Main.HEIGHT", "400"},
                        {"M1Win.Main.XOFFSET", "4"},
                        {"M1Win.Main.YOFFSET", "-6"},
                        {"M2Win.All.YOFFSET", "9"},
                        {"M2Win.All.WIDTH", "128"},
                        {"M2Win.All.HEIGHT", "100"},
                        {"M2Win.All.XSCALE", "1.5"},
                        {"M2Win.All.YSCALE", "1.5"},
                        {"M3Win.Main.WIDTH", "128"},
                        {"M3Win.Main.HEIGHT", "100"},
                        {"M3Win.Main.XSCALE", "3"}});
    game.LoadLYT();
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M1Win.Main.width"), 2);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M1Win.Main.height"), 0.5);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M2Win.All.width"), 1.5);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M2Win.All.height"), 1.5);
    // The offsets come as a pair, with the x one.
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M1Win.Main.xOffset"), 4);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M1Win.Main.yOffset"), -6);
    EXPECT_FALSE(game.LYT.Has("MOVIE_PROPERTIES.M2Win.All.yOffset"));
    // One of the two scales alone leaves the sizes in force.
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M3Win.Main.width"), 2);
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M3Win.Main.height"), 2);

    // The scales need the symbol cell, so a layout with asset sizes cannot load without the
    // settings, and the error names them.
    game.Settings2 = nullptr;
    EXPECT_THAT([&] { game.LoadLYT(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Settings2")));
}

// A size that would divide by nothing is reported, by its path, as the layout's error; with the layout's own scales the
// sizes are not read.
TEST_F(LayoutTest, AnAssetSizeOfZeroOrAWidthWithoutAHeightIsTheLayoutsError) {
    struct Case {
        const char *width, *height;
        std::string_view message;
    };
    // A null height leaves the key out. That works because Tag replaces the whole tag, so the
    // HEIGHT of the case before is gone.
    for (const Case& c : {Case{"0", "64", "SPRITE_SIZES.B1.Main.WIDTH is 0"}, Case{"64", "0", "SPRITE_SIZES.B1.Main.HEIGHT is 0"},
                          Case{"64", nullptr, "SPRITE_SIZES.B1.Main.HEIGHT is absent"}}) {
        Tag("SPRITE_SIZES", {{"B1.Main.WIDTH", c.width}});
        if (c.height) testHost.tags["SPRITE_SIZES"].Set("B1.Main.HEIGHT", c.height);
        EXPECT_THAT([&] { game.LoadLYT(); }, testing::ThrowsMessage<LayoutError>(testing::HasSubstr(c.message))) << c.message;
    }
    Tag("SPRITE_SIZES", {{"B1.Main.WIDTH", "0"}, {"B1.Main.XSCALE", "2"}, {"B1.Main.YSCALE", "3"}});
    game.LoadLYT();
    EXPECT_EQ(game.LYT.Number("SPRITE_PROPERTIES.B1.Main.height"), 3);
}

}  // namespace
}  // namespace rw::test
