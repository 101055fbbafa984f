// The older generation's roots: what they load, the defaults they leave, and the entry points the host calls on them.
#include <gmock/gmock.h>

#include "archive/Archive.h"
#include "common/Library/Events.h"
#include "common/StageUtility.h"
#include "host/Entry.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two layers go in and three come out: a "common" layer limited to the borrowed modules is put in
// front. Root must not be among them, because the older generation brings its own.
TEST(ArchiveBase, ComesAfterTheModulesItBorrowsOfTheCurrentBase) {
    const std::vector<Layer> layers = WithBorrowedModules({{"archive"}, {"games/QIM121"}});
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].name, "common");
    EXPECT_THAT(layers[0].only, testing::Contains("Library/Events"));
    EXPECT_THAT(layers[0].only, testing::Not(testing::Contains("Root")));
    EXPECT_EQ(layers[1].name, "archive");
    EXPECT_EQ(layers[2].name, "games/QIM121");
    // A base that borrows nothing is as it was, and so is a single module taken from a layer.
    EXPECT_EQ(WithBorrowedModules({{"common"}, {"archive", {"Root"}}}).size(), 2u);
}

// What the roots' entry points raise, counted.
struct Raised {
    // Kept as an extension of the game, so handlers without captures can reach it. An event that
    // was not raised has no entry, which lets a test compare the whole map to prove that nothing
    // else happened.
    std::map<std::string, int, std::less<>> counts;
};

// Each test gets a freshly booted game. The members are initialized in the order they are
// declared, so archive has to stay ahead of game, whose initializer boots it.
struct ArchiveStartUp : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;

    // Registers one counter for each named event, filed under the name the event carries. Events
    // raised before this call, such as those of the boot, are not counted.
    void Count(std::initializer_list<std::string_view> events) {
        for (const std::string_view event : events)
            game.Event->Register(event, [](Game& game, const EventArgs& args) { ++game.Ext<Raised>().counts[std::string(args.name)]; });
    }
    std::vector<std::string> Sounds() const { return testHost.log.Starting("Slot.PlaySound"); }
};

TEST_F(ArchiveStartUp, TheBootLeavesTheMainDefaultsAndOnlyTheFirstStageStartBootsUp) {
    StageUtility& main = *game.MainUtility;
    EXPECT_FALSE(main.justBootedUp);
    EXPECT_EQ(main.shortcutSelected, -1);
    EXPECT_EQ(main.CurrentAct, 1);
    EXPECT_EQ(main.credits, 0);
    EXPECT_FALSE(main.UnderscoreVoice);
    EXPECT_TRUE(game.UI_ACTIVE);
    EXPECT_FALSE(game.DELAY_TRANSITION);
    EXPECT_EQ(game.BonusUtility->credits, 10000);
    EXPECT_FALSE(game.HasModule("TransitionDemo")) << "the older generation borrows no transition demo";

    Count({"OnStageStart:Main", "JustBootedUp"});
    // Replaced after the boot, so it counts calls made by the stage start below. It would add an
    // entry to the map if that start applied the layout override again.
    game.MainUtility->LYTOverride = [](StageUtility& self) { ++self.game.Ext<Raised>().counts["LYTOverride"]; };
    host::OnStageStart(game);
    EXPECT_THAT(game.Ext<Raised>().counts, ElementsAre(std::pair("OnStageStart:Main", 1))) << "no second boot, no layout override";
}

TEST_F(ArchiveStartUp, TheQualityCheckAsksWhetherSuperSymbolsAreInUse) {
    // Each call starts from a full presentation and a new layout with a single zoom record, set to
    // false, so no case sees what an earlier one wrote. The record is there because a zoom is
    // switched on just where the layout has one.
    const auto check = [&](std::optional<double> indicator) {
        game.LITE = false;
        game.LYT = Tree::Table("LYT");
        game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", false);
        if (indicator) game.LYT.Set("SUPERSYMBOLS.INDICATOR_INDEX", *indicator);
        game.MainUtility->LYTOverride();
    };
    // No win movie for the first symbol, and no super symbols: the reduced presentation, where the layout has the records.
    check(10000);
    EXPECT_TRUE(game.LITE);
    EXPECT_TRUE(game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM"));
    EXPECT_FALSE(game.LYT.Has("WINCYCLE.ZOOM")) << "a zoom whose record the layout lacks stays unset";
    EXPECT_TRUE(game.LYT.IsSet("WINCYCLE.SHOW_DIM")) << "a dim is set all the same";
    EXPECT_TRUE(game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM"));
    EXPECT_TRUE(game.LYT.IsSet("PRESENTATION.ROLLUP_POPUP"));
    check(std::nullopt);
    EXPECT_TRUE(game.LITE) << "an absent indicator counts as no super symbols";
    // Super symbols keep the full presentation without its zooms.
    check(3);
    EXPECT_FALSE(game.LITE);
    // Has and IsSet differ here: the record is still present, but its value is off.
    EXPECT_TRUE(game.LYT.Has("PRESENTATION.ANIMATE.ZOOM.ZOOM"));
    EXPECT_FALSE(game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM"));
}

TEST_F(ArchiveStartUp, BetChangesChimeNoProgressiveAndTheBonusKeepsTheHandlersItTook) {
    testHost.now = 10;
    host::OnBetLevelChange(game, 2);
    EXPECT_THAT(Sounds(), IsEmpty()) << "the host's own first change is silent";
    testHost.now = 11;
    host::OnBetLevelChange(game, 1);
    EXPECT_THAT(Sounds(), ElementsAre("Slot.PlaySound LineSelect1"));
    EXPECT_THAT(testHost.log.Starting("ToggleFeature"), ElementsAre("ToggleFeature 0", "ToggleFeature 1"));

    testHost.log.clear();
    // A fixed draw makes the chime predictable: 0.5 gives LineSelect5. The two multiplier changes
    // lie 0.2 apart on the clock and yield one chime between them, while the level change above, a
    // full 1 after the first, did sound.
    testHost.randoms = {0.5};
    testHost.now = 12;
    host::OnBetMultiplierChange(game);
    testHost.now = 12.2;
    host::OnBetMultiplierChange(game);
    EXPECT_THAT(Sounds(), ElementsAre("Slot.PlaySound LineSelect5"));

    // The bonus holds its own copy of the handler taken from the main utility. Replacing the main
    // one afterwards leaves that copy as it was, so a change meant for both has to be made on
    // both.
    const BodyOf<& StageUtility::OnBetLevelChange> before = game.MainUtility->OnBetLevelChange;
    game.MainUtility->OnBetLevelChange = [](StageUtility&, std::optional<int>) {};
    EXPECT_TRUE(game.BonusUtility->OnBetLevelChange.Get() == before);
    EXPECT_FALSE(game.MainUtility->OnBetLevelChange.Get() == before);
}

TEST_F(ArchiveStartUp, TheLaunchRestartsOnlyAnUnderscoreThatWasStarted) {
    game.MainUtility->OnGameLaunch();
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), IsEmpty());
    // Any voice in UnderscoreVoice counts as started, so the number is arbitrary. With it set, the
    // launch plays the loop that the first call left out.
    game.MainUtility->UnderscoreVoice = host::Voice{.id = 7};
    game.MainUtility->OnGameLaunch();
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), ElementsAre("Main.PlaySound Underscore loop"));

    // Animated paylines take the tail's inverse, an infinite one for a tail of no length.
    testHost.main.shaders = {"PaylineShader"};
    game.LYT.Set("PRESENTATION.ANIMATED_PAYLINES", true);
    game.LYT.Set("PRESENTATION.PRESHOW.PAYLINE_SHADER_ID", "PaylineShader");
    game.LYT.Set("PRESENTATION.PRESHOW.GLOW_EXPONENT", 2);
    game.LYT.Set("PRESENTATION.PRESHOW.CORE_GRADIENT_MIN", 0.25);
    game.LYT.Set("PRESENTATION.PRESHOW.MIN_ALPHA", 0.5);
    // The constants follow in the order exponent 2, gradient minimum 0.25, minimum alpha 0.5 and
    // the inverse of the tail. A length of 0 makes that last one 1 / 0, which floating point gives
    // as inf.
    game.LYT.Set("PRESENTATION.PRESHOW.TAIL_LENGTH", 0);
    testHost.log.clear();
    game.MainUtility->OnGameLaunch();
    EXPECT_THAT(testHost.log.Starting("Main.PAYLINE_OBJ1 "), ElementsAre("Main.PAYLINE_OBJ1 constants 2 0.25 0.5 inf"));
}

TEST_F(ArchiveStartUp, TheBonusStartLoopsTheUnderscoreAtTheBonusPointsWhereBothAreGiven) {
    // Runs one bonus start on an empty layout with just the given sound keys and returns how often
    // loop points were set. The voice is cleared so the underscore starts anew, and CurrentAct is
    // put at 3 so that the 1 checked afterwards must come from the start itself.
    const auto start = [&](std::initializer_list<std::pair<const char*, double>> sound) {
        testHost.log.clear();
        game.BonusUtility->UnderscoreVoice = {};
        game.BonusUtility->CurrentAct = 3;
        game.LYT = Tree::Table("LYT");
        for (const auto& [key, value] : sound) game.LYT.Set(Cat("SOUND.", key), value);
        game.Stage = game.BonusStage;
        game.BonusUtility->OnStageStart();
        EXPECT_EQ(game.BonusUtility->CurrentAct, 1);
        return testHost.log.Starting("Bonus.SetSoundLoopPoints").size();
    };
    EXPECT_EQ(start({{"UNDERSCORE_LOOP_START", 2},
                     {"UNDERSCORE_LOOP_END", 9},
                     {"BONUS_UNDERSCORE_LOOP_START", 1},
                     {"BONUS_UNDERSCORE_LOOP_END", 5}}),
              1u);
    // The log still belongs to the start just above, as each call clears it first. The next two
    // cases are therefore judged by their returned count alone.
    EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound"), ElementsAre("Bonus.PlaySound Underscore loop"));
    EXPECT_EQ(start({{"UNDERSCORE_LOOP_START", 2}, {"UNDERSCORE_LOOP_END", 9}}), 0u) << "no bonus points: the sound's own loop";
    EXPECT_EQ(start({{"UNDERSCORE_LOOP_START", 0},
                     {"UNDERSCORE_LOOP_END", 9},
                     {"BONUS_UNDERSCORE_LOOP_START", 1},
                     {"BONUS_UNDERSCORE_LOOP_END", 5}}),
              0u)
        << "a general loop from 0 is no switch";
}

}  // namespace
}  // namespace rw::test
