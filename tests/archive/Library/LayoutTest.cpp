// The older layout table: its twelve sections, its asset scales, and the debug build's record of the keys that the game reads.
#include <gmock/gmock.h>

#include "common/Library/Layout.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/common/Library/DeveloperHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Boots the archive game on scene tags held in the test, and checks what the layout table LYT
// makes of them and which key reads the developer is told of. The constructor sets the host's
// pointers and the common tags; a test adds tags of its own before Boot, which builds the table.
// Boot empties the log, so Told hands over just the lines that the test's reads have written
// since, and leaves it empty for the next check.
struct ArchiveLayout : testing::Test {
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    TestDeveloper developer{testHost.log};
    host::XBridge bridge{.Enabled = true, .Scale = 2};

    ArchiveLayout() {
        testHost.host.developer = &developer;
        testHost.host.xBridge = &bridge;
        testHost.SetScene({{"SYMBOL/WIDTH", "256"}, {"SYMBOL/HEIGHT", "256"}, {"ROLLUP/TYPE", "Fast"}});
        // ROLLUP/TYPE is Fast in the scene, so this tag fills the ROLLUP section: its
        // Main.NUM_ROLLUP is read as ROLLUP.Main.NUM_ROLLUP.
        Tag("ROLLUP.Fast", {{"Main.NUM_ROLLUP", "2"}, {"SPEED.NUM_SPEED", "1"}, {"TYPE", "Fast"}});
        Tag("SOUND", {{"IDLE_TIMER", "30"}, {"UNDERSCORE_FADE_IN_DURATION", "2"}});
        Tag("GAME_FEATURE", {{"RESPINS", "TRUE"}});
        Tag("MOVIE_SIZES", {{"M1Win.Main.WIDTH", "128"},
                            {"M1Win.Main.HEIGHT", "64"},
                            {"M1Win.Main.XBRIDGE.ADDITIONAL_SCALE", "3"},
                            {"M2Win.All.XSCALE", "0.5"},
                            {"M2Win.All.YSCALE", "0.75"},
                            {"M2Win.All.XOFFSET", "-4"},
                            {"M2Win.All.YOFFSET", "6"}});
    }
    // Replaces the whole tag if it was set before; the keys of two calls are not merged.
    void Tag(std::string_view tag, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
        Tree table = Tree::Table(tag);
        for (const auto& [key, value] : values) table.Set(key, value);
        testHost.tags[std::string(tag)] = table;
    }
    Game& Boot(bool debugBuild) {
        developer.debugBuild = debugBuild;
        Game& game = archive.Boot();
        testHost.log.clear();
        return game;
    }
    std::vector<std::string> Told() { return std::exchange(testHost.log.lines, {}); }
};

TEST_F(ArchiveLayout, TwelveSectionsAndAssetScalesWithoutTheScaledBuildsExtraScale) {
    Tag("SPINNER_BONUS", {{"SPEED", "30"}});
    Tag("TOP_SCREEN", {{"X", "1"}});
    Game& game = Boot(false);
    // Tags of these two names are set above, yet their sections stay out of the table, while the
    // other sections are tables even where the fixture sets no tag.
    for (const auto& [section, tag] : LayoutSections)
        EXPECT_EQ(game.LYT.At(section).IsTable(), section != "SPINNER_BONUS" && section != "TOP_SCREEN") << section;
    EXPECT_EQ(game.LYT.Int("ROLLUP.Main.NUM_ROLLUP"), 2);
    EXPECT_TRUE(game.LYT.IsTrue("FEATURE.RESPINS"));
    EXPECT_TRUE(game.Layers == game.LYT.At("LAYERS"));

    // The symbol is 256 by 256 and the asset 128 by 64, so the scales are 256 / 128 = 2 and 256 /
    // 64 = 4. The bridge's scale of 2 and the asset's additional scale of 3 do not enter.
    const Tree& sized = game.LYT.Find("MOVIE_PROPERTIES.M1Win.Main");
    EXPECT_EQ(sized.Number("width"), 2);
    EXPECT_EQ(sized.Number("height"), 4);
    EXPECT_FALSE(sized.Has("xBridgeAdditionalScale"));
    const Tree& scaled = game.LYT.Find("MOVIE_PROPERTIES.M2Win.All");
    EXPECT_EQ(scaled.Number("width"), 0.5);
    EXPECT_EQ(scaled.Number("height"), 0.75);
    EXPECT_EQ(scaled.Number("yOffset"), 6);
}

// Each key once, by the layout's own names; an asset's scales on every read, as the two keys they may come from.
TEST_F(ArchiveLayout, ADebugBuildTellsTheHostOfEveryLayoutKeyThatTheGameReads) {
    Game& game = Boot(true);
    // The first round gives four lines, two of them for the width: XSCALE, then WIDTH. The second
    // adds just those two again, since the other keys have been told.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(game.LYT.Int("SOUND.IDLE_TIMER"), 30);
        EXPECT_EQ(game.LYT.Int("ROLLUP.Main.NUM_ROLLUP"), 2);
        EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M1Win.Main.width"), 2);
    }
    EXPECT_EQ(game.LYT.Number("MOVIE_PROPERTIES.M2Win.All.xOffset"), -4);
    EXPECT_TRUE(game.LYT.IsTrue("FEATURE.RESPINS"));
    EXPECT_EQ(game.LYT.Int("ROLLUP.SPEED.NUM_SPEED"), 1);
    // Asking for an absent key tells nothing: no IDLE_MUSIC line is expected below.
    EXPECT_FALSE(game.LYT.Has("SOUND.IDLE_MUSIC"));
    EXPECT_THAT(Told(),
                ElementsAre("FlagGameSceneTagAsUsed SOUND IDLE_TIMER", "FlagGameSceneTagAsUsed ROLLUP.Fast.Main NUM_ROLLUP",
                            "FlagGameSceneTagAsUsed MOVIE_SIZES.M1Win.Main XSCALE", "FlagGameSceneTagAsUsed MOVIE_SIZES.M1Win.Main WIDTH",
                            "FlagGameSceneTagAsUsed MOVIE_SIZES.M1Win.Main XSCALE", "FlagGameSceneTagAsUsed MOVIE_SIZES.M1Win.Main WIDTH",
                            "FlagGameSceneTagAsUsed MOVIE_SIZES.M2Win.All XOFFSET", "FlagGameSceneTagAsUsed GAME_FEATURE RESPINS",
                            "FlagGameSceneTagAsUsed ROLLUP.Fast.SPEED NUM_SPEED"));
    // The roll-up's TYPE is told under the section's own tag, not the variant's.
    EXPECT_FALSE(game.LYT.Find("ROLLUP.TYPE").IsAbsent());
    EXPECT_THAT(Told(), ElementsAre("FlagGameSceneTagAsUsed ROLLUP TYPE"));

    // The tag path follows the reads as they come: a section held across other reads names the tag read last. A rebuilt
    // table tells only what was never told.
    const Tree sound = game.LYT.At("SOUND");
    // This key was told before, so it gives no line, but it moves the tag path to
    // ROLLUP.Fast.Main, under which the sound key is told next.
    EXPECT_EQ(game.LYT.Int("ROLLUP.Main.NUM_ROLLUP"), 2);
    EXPECT_EQ(sound.Number("UNDERSCORE_FADE_IN_DURATION"), 2);
    game.LoadLYT();
    EXPECT_EQ(game.LYT.Int("SOUND.IDLE_TIMER"), 30);
    EXPECT_THAT(Told(), ElementsAre("FlagGameSceneTagAsUsed ROLLUP.Fast.Main UNDERSCORE_FADE_IN_DURATION"));
}

TEST_F(ArchiveLayout, AReleaseBuildTellsNothing) {
    Game& game = Boot(false);
    EXPECT_EQ(game.LYT.Int("SOUND.IDLE_TIMER"), 30);
    // With the debug flag off the table has no reader that could report the reads.
    EXPECT_FALSE(game.LYT.reader());
    EXPECT_THAT(Told(), IsEmpty());
}

}  // namespace
}  // namespace rw::test
