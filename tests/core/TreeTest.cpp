// Layout look-ups see every write at once: look-ups are found again, but never a value that a write has replaced.
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Text.h"
#include "core/Tree.h"

namespace rw {
namespace {

TEST(Tree, ALookUpMadeBeforeAWriteSeesTheWrite) {
    Tree layout = Tree::Table("LYT");
    layout.Set("SPINNER.DURATION", 1);
    const std::string composed = Cat("SPINNER.", "DURATION");
    ASSERT_EQ(layout.Int("SPINNER.DURATION"), 1);
    ASSERT_EQ(layout.Int(composed), 1);

    // Over a plain value, into a new key, and into a key that was absent when it was looked up.
    layout.Set("SPINNER.DURATION", 2.5);
    EXPECT_EQ(layout.Number("SPINNER.DURATION"), 2.5);
    EXPECT_EQ(layout.Number(composed), 2.5);
    EXPECT_FALSE(layout.Has("SPINNER.DELAY"));
    layout.Set("SPINNER.DELAY", 3);
    EXPECT_EQ(layout.Int("SPINNER.DELAY"), 3);

    // Through an alias of the section, and by erasing it.
    Tree spinner = layout.Section("SPINNER");
    spinner.SetAt("DURATION", 4);
    EXPECT_EQ(layout.Int("SPINNER.DURATION"), 4);
    layout.Erase("SPINNER.DURATION");
    EXPECT_FALSE(layout.Has("SPINNER.DURATION"));
    EXPECT_EQ(layout.Int(composed, -1), -1);

    // A section replaced whole, and a plain value that a deeper write turns into a table.
    Tree fresh = Tree::Table();
    fresh.Set("DURATION", 5);
    layout.Set("SPINNER", fresh);
    EXPECT_EQ(layout.Int("SPINNER.DURATION"), 5);
    EXPECT_FALSE(layout.Has("SPINNER.DELAY"));
    layout.Set("ZOOM", 1);
    EXPECT_FALSE(layout.Has("ZOOM.SCALE"));
    layout.Set("ZOOM.SCALE", 2);
    EXPECT_EQ(layout.Int("ZOOM.SCALE"), 2);
}

// What is worked out from layout values is kept while the count of writes stays: every kind of write must move it, and
// reading must not.
TEST(Tree, EveryWriteAndNoReadCountsAsAWrite) {
    Tree layout = Tree::Table("LYT");
    layout.Set("REEL.ROWS", 3);
    layout.Set("TEXT", "{1, 2}");
    const Tree section = layout.Section("REEL");
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"a value over a value", [&] { layout.Set("REEL.ROWS", 4); }},     {"a new key", [&] { layout.Set("REEL.WIDTH", 100); }},
        {"through an alias", [&] { Tree(section).SetAt("ROWS", 5); }},     {"an erasure", [&] { layout.Erase("REEL.WIDTH"); }},
        {"a list item", [&] { layout.Section("REEL").Append(1); }},        {"texts turned into values", [&] { ConvertTableTypes(layout); }},
        {"a whole layout in its place", [&] { layout = layout.Clone(); }},
    };
    for (const auto& [what, write] : writes) {
        const std::uint64_t before = Tree::Writes();
        write();
        EXPECT_GT(Tree::Writes(), before) << what;
    }
    const std::uint64_t before = Tree::Writes();
    EXPECT_EQ(layout.Int("REEL.ROWS"), 5);
    EXPECT_EQ(layout.Items("TEXT").size(), 2u);
    EXPECT_FALSE(layout.Has("REEL.WIDTH"));
    EXPECT_EQ(Tree::Writes(), before);
}

TEST(Tree, AComposedPathIsKnownByItsTextAndATableByItself) {
    Tree layout = Tree::Table("LYT");
    layout.Set("REEL1.ROWS", 3);
    layout.Set("REEL2.ROWS", 4);
    // The same buffer, of the same length, holding another path.
    std::string path = "REEL1.ROWS";
    EXPECT_EQ(layout.Int(path), 3);
    path[4] = '2';
    EXPECT_EQ(layout.Int(path), 4);

    // A table that ends, and another in its place, perhaps at the same address.
    for (int value = 1; value <= 3; ++value) {
        Tree table = Tree::Table();
        table.Set("A.B", value);
        EXPECT_EQ(table.Int("A.B"), value);
    }
}

// More tables than the look-ups kept, read in turn by one literal path: each finds its own value, twice over.
TEST(Tree, ManyTablesReadByOneLiteralEachFindTheirOwn) {
    std::vector<Tree> tables;
    for (int value = 0; value < 3000; ++value) {
        tables.push_back(Tree::Table());
        tables.back().Set("A.B", value);
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int value = 0; value < std::ssize(tables); ++value) ASSERT_EQ(tables[value].Int("A.B"), value);
    tables[7].Set("A.B", -1.5);
    EXPECT_EQ(tables[7].Int("A.B"), -2);
    EXPECT_EQ(tables[8].Int("A.B"), 8);
}

// A reader hears every read of its table that finds a value, each repeat of a path as well, whichever way the read goes;
// writes, and a read that finds nothing, tell it nothing.
TEST(Tree, AReaderHearsEveryReadOfItsTableAndNoWrite) {
    struct Heard final : Tree::Reader {
        std::vector<std::string> keys;
        void Reading(std::string_view key, const Tree& value) override {
            keys.push_back(Cat(key, value.IsTable() ? "" : "=", value.Text({}, "")));
        }
    };
    Tree layout = Tree::Table("LYT");
    layout.Set("SOUND.IDLE_TIMER", 30);
    layout.Set("SOUND.ON", true);
    EXPECT_EQ(layout.Int("SOUND.IDLE_TIMER"), 30) << "a look-up remembered before the reader came";
    Tree sound = layout.Section("SOUND");
    const auto heard = std::make_shared<Heard>();
    sound.ObserveReads(heard);

    for (int read = 0; read < 2; ++read) EXPECT_EQ(layout.Int("SOUND.IDLE_TIMER"), 30);
    EXPECT_TRUE(sound.IsTrue("ON"));
    EXPECT_EQ(sound.Number(Cat("IDLE", "_TIMER")), 30);
    EXPECT_FALSE(sound.Has("MISSING"));
    sound.Set("IDLE_TIMER", 40);
    layout.Set("SOUND.FADE", 2);
    EXPECT_THAT(heard->keys, testing::ElementsAre("IDLE_TIMER=30", "IDLE_TIMER=30", "ON=TRUE", "IDLE_TIMER=30"));

    heard->keys.clear();
    EXPECT_EQ(sound.Clone().Int("IDLE_TIMER"), 40);
    sound.ObserveReads(nullptr);
    EXPECT_EQ(layout.Int("SOUND.IDLE_TIMER"), 40);
    EXPECT_THAT(heard->keys, testing::IsEmpty()) << "a clone, and a table whose reader stopped, tell nothing";
}

}  // namespace
}  // namespace rw
