/*
 * Boots a game on a small mobile platform whose root module fills per-stage lists of override
 * paths, and checks from a record in the game which modules ran and in what order. The same
 * platform then shows how a settings reload reaches the progressive layout, and how loading
 * refuses platforms and publishers it does not know. The remaining tests use the ready-made game
 * of GameTest for dialogs, for the choice of evaluation modules and spinner by math flags, and for
 * a refused bet. The test host supplies the inputs and records prints, calls and installed
 * modules, so many expectations compare whole logs and depend on these being cleared first.
 */
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A small mobile platform: its root names the overrides of each stage, and every override notes that it ran.
struct Loaded {
    // Appended in the order the modules run. The record hangs on the Game, so each boot starts
    // with an empty list.
    std::vector<std::string> paths;
};

// The path is a template argument because a module needs a plain function of Game&, which leaves
// no other place to carry it.
template <const char* Path>
void Note(Game& game) {
    game.Ext<Loaded>().paths.emplace_back(Path);
}

// Notes what the progressive layout says as the platform reloads.
void ReloadSettings(PlatformSettings& self, bool swappingStages) {
    // Prints the duration as it stands when the hook runs, which reveals whether the new layout
    // has been read yet.
    self.game.Print("reload {} {}", swappingStages, self.game.ProgressiveHelper->rollupDuration);
}

void LoadMobileRoot(Game& game) {
    Platform& platform = *game.Platform;
    platform.Settings->Reload = ReloadSettings;
    // Paths are relative to the platform's folder, so "ReelSpinner" finds
    // Platform/MOBILE/ReelSpinner. It stands in both stages' lists on purpose, to show that it
    // runs once.
    platform.Overloads["Main"] = {"MainStates/MainIdle", "ReelSpinner"};
    platform.Overloads["Bonus"] = {"ReelSpinner", "BonusStates/BonusIdle"};
    // Publisher paths are looked up below Publisher/ and the publisher's folder, so this MainIdle
    // is a different module from the one in the Main list.
    platform.PublisherOverloads["Bonus"] = {"MainStates/MainIdle"};
    game.Ext<Loaded>().paths.emplace_back("root");
}

// An override may add to the list that is being loaded.
void LoadMainIdle(Game& game) {
    game.Ext<Loaded>().paths.emplace_back("MainIdle");
    // Goes to the end of the Bonus list, hence "Late" is expected after "BonusIdle" but before the
    // publisher's override.
    game.Platform->Overloads["Bonus"].push_back("Late");
}

// Named arrays with static storage, since a string literal cannot be a template argument for a
// const char*.
constexpr char reelSpinner[] = "ReelSpinner", bonusIdle[] = "BonusIdle", late[] = "Late", publisherIdle[] = "Publisher MainIdle";

// Nothing refers to these modules by name: they are found by layer and path. The layer must match
// the one Boot lists after "common".
const Module mobileRoot{"tests/platform", "Platform/MOBILE/Platform_MOBILE", LoadMobileRoot};
const Module mobileIdle{"tests/platform", "Platform/MOBILE/MainStates/MainIdle", LoadMainIdle};
const Module mobileSpinner{"tests/platform", "Platform/MOBILE/ReelSpinner", Note<reelSpinner>};
const Module mobileBonusIdle{"tests/platform", "Platform/MOBILE/BonusStates/BonusIdle", Note<bonusIdle>};
const Module mobileLate{"tests/platform", "Platform/MOBILE/Late", Note<late>};
// Only VRX's folder has this module, yet the boots as QEP and DURNA expect it too: on MOBILE those
// publishers share the VRX folder.
const Module vrxIdle{"tests/platform", "Platform/MOBILE/Publisher/VRX/MainStates/MainIdle", Note<publisherIdle>};

struct PlatformTest : testing::Test {
    // The host's answers must be set before LoadGame, which reads them while booting. The game
    // works on this fixture's host, so it must not outlive the fixture.
    std::unique_ptr<Game> Boot(std::string publisher, bool hasBonus = true) {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "MOBILE";
        testHost.publisher = std::move(publisher);
        return host::LoadGame(testHost.host, {.layers = {{"common"}, {"tests/platform"}}, .hasBonus = hasBonus});
    }
    TestHost testHost;
};

TEST_F(PlatformTest, EachStageLoadsItsOverridesAndThenThoseOfThePublisher) {
    for (const std::string publisher : {"VRX", "QEP", "DURNA"}) {
        const auto game = Boot(publisher);
        EXPECT_EQ(game->PLATFORM, "SMARTPHONE");
        EXPECT_EQ(game->PUBLISHER, publisher);
        EXPECT_EQ(game->Platform->folder, "MOBILE");
        // A path in the lists of both stages runs once, at the first stage's Init.
        EXPECT_THAT(game->Ext<Loaded>().paths, ElementsAre("root", "MainIdle", "ReelSpinner", "BonusIdle", "Late", "Publisher MainIdle"))
            << publisher;
    }
}

TEST_F(PlatformTest, AGameWithoutFreeSpinsStillLoadsTheOverridesThatEndWithThePublisher) {
    const auto game = Boot("VRX", false);
    EXPECT_THAT(game->Ext<Loaded>().paths, ElementsAre("root", "MainIdle", "ReelSpinner", "BonusIdle", "Late", "Publisher MainIdle"));
}

TEST_F(PlatformTest, TheProgressiveLayoutFollowsEveryReloadOfTheSettings) {
    const auto game = Boot("VRX");
    game->PROGRESSIVE_ENABLED = true;
    // Set after the boot, so only the reload below can bring the value 3 into the layout.
    testHost.scene["PRESENTATION.PROGRESSIVE/ROLLUP_DURATION"] = "3";
    for (const char* tier : {"MINOR", "MAJOR", "GRAND"}) {
        // The reference binds to the element stored in the host's tags, so SetAt changes what the
        // game will read.
        Tree& clip = testHost.tags[Cat("PROGRESSIVE_METER_TEXT_", tier)] = Tree::Table();
        clip.SetAt("CLIP_WINDOW", "10,20,110,40");
    }
    testHost.printed.clear();
    game->Platform->Settings->Reload(true);
    // The platform's own Reload still sees 0, and 3 is there once the call returns: the layout is
    // read after the hook, even though the platform replaced it.
    EXPECT_THAT(testHost.printed, ElementsAre("reload true 0"));
    EXPECT_EQ(game->ProgressiveHelper->rollupDuration, 3);
}

TEST_F(PlatformTest, AnotherFolderKeepsThePublishersOwnAndAMissingOverrideIsAnError) {
    const auto game = Boot("QEP");
    game->Platform->folder = "CANVAS";
    // The folder is worked out from the current platform folder at each call: the same QEP game
    // that used VRX's folder on MOBILE gets its own on CANVAS.
    EXPECT_EQ(game->Platform->PublisherFolder(), "QEP");
    game->Platform->Overloads["Main"].push_back("MainStates/MainMissing");
    EXPECT_THROW(game->Platform->Init("Main"), Error);
}

TEST_F(PlatformTest, AnUnknownPlatformOrPublisherIsRefusedWithTheKnownOnes) {
    // The subdirectory names the platform, and the runtime platform does so when it is empty, as
    // in the third case. "PROTOTYP" shows that a mere prefix of a known name is refused.
    const struct {
        const char *platform, *subDirectory, *publisher, *message;
    } cases[] = {
        {"TABLET", "WATCH", "VRX",
         "the host's platform \"WATCH\" (GetRuntimePlatform \"TABLET\", GetSubDirectory \"WATCH\") is none of this program's: "
         "Canvas, Mobile, Prototype"},
        {"PROTOTYP", "PROTOTYP", "VRX", "the host's platform \"PROTOTYP\""},
        {"PROTOTYPE", "", "VRZ",
         "the host's publisher \"VRZ\" (GetGamePublisher) is none of the PROTOTYPE platform's: DURNA, FERNWICK, K82, VRX, ZOL"},
        {"SMARTPHONE", "MOBILE", "VRZ",
         "the host's publisher \"VRZ\" (GetGamePublisher) is none of the MOBILE platform's: DURNA, NWQ, OMRA_EMSCRIPTEN, QEP, RAZ, "
         "TALVO, VRX"},
    };
    for (const auto& c : cases) {
        testHost.platform = c.platform;
        testHost.subDirectory = c.subDirectory;
        testHost.publisher = c.publisher;
        try {
            host::LoadGame(testHost.host, {.layers = {{"common"}}});
            // Reached only if loading did not throw. It is a non-fatal failure, so the other cases
            // still run.
            ADD_FAILURE() << c.platform << " " << c.publisher << " loaded";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
        }
    }
    // A platform without publishers takes any.
    testHost.platform = testHost.subDirectory = "CANVAS";
    testHost.publisher = "ANYONE";
    EXPECT_NO_THROW(host::LoadGame(testHost.host, {.layers = {{"common"}}}));
}

void Opened(Dialog& self) {
    self.game.Print("open");
}

void Closed(Dialog& self) {
    self.game.Print("closed");
}

TEST_F(GameTest, OneDialogAtATimeIsOpen) {
    Platform& platform = *game.Platform;
    const Ref<Dialog> settings = game.Make<Dialog>();
    settings->OnOpen = Opened;
    settings->OnClose = Closed;
    platform.Dialogs["Settings"] = settings;
    // Has no handlers of its own, so opening it must work without them and adds nothing to the
    // printed lines.
    platform.Dialogs["Plain"] = game.Make<Dialog>();

    platform.OpenDialog("Settings");
    EXPECT_EQ(platform.UI->ActiveDialog, settings);
    // Opening a second dialog closes the first, which prints "closed".
    platform.OpenDialog("Plain");
    // An unknown name still closes the open dialog and leaves none active, so the CloseDialog
    // below finds nothing to close and prints nothing.
    platform.OpenDialog("Missing");
    EXPECT_FALSE(platform.UI->ActiveDialog);
    platform.CloseDialog();
    EXPECT_THAT(testHost.printed, ElementsAre("open", "closed"));
}

struct ModulesCase {
    std::string flags;
    int startingRegion;
    // In the order of installation: pre-processor, post-processor, processor. The test reads the
    // first entry to tell whether independent reels are expected.
    std::vector<std::string> installed;
    std::string made, processed;
    bool tumbling;
};

// Tumbling outranks Independent: the second case has both flags and gets the tumbler. Independent
// with a starting region of 0 gives the Replacement pre-processor and the standard spinner, while
// the last case, with -1, gets independent reels and their spinner.
TEST_F(GameTest, TheMathFlagsChooseTheEvaluationModulesAndTheSpinner) {
    const ModulesCase cases[] = {
        {"TumblingWays",
         -1,
         {"Main Pre Tumbling", "Main Post Tumbling", "Main Proc Multiway"},
         "Made a Tumbling Post-processor.",
         "Made a Multiway Processor.",
         true},
        {"TumblingIndependentMysteryTallex",
         -1,
         {"Main Pre Tumbling", "Main Post TumbleReveal", "Main Proc TumbleReveal"},
         "Made a Tumbling Reveal Post-processor.",
         "Made a Tumble Reveal Processor.",
         true},
        {"MysteryTallex",
         -1,
         {"Main Pre Basic", "Main Post Basic", "Main Proc TumbleReveal"},
         "Made a Basic Pre- and Post-processor.",
         "Made a Tumble Reveal Processor.",
         false},
        {"Independent",
         0,
         {"Main Pre Replacement", "Main Post Basic", "Main Proc Payline"},
         "Made a Replacement Pre-processor and basic post-processor.",
         "Made a Payline Processor.",
         false},
        {"IndependentScatters",
         -1,
         {"Main Pre IndependentReels", "Main Post Basic", "Main Proc Scatter"},
         "Made an IndependentReels Pre-processor and basic post-processor.",
         "Made a Scatter Processor.",
         false},
    };
    for (const ModulesCase& test : cases) {
        testHost.mathFlags["Main"] = test.flags;
        testHost.startingRegion = test.startingRegion;
        testHost.installedModules.clear();
        testHost.printed.clear();
        // Starts away from 1 so that the check at the end of the loop proves MakeModules put the
        // bet level back to 1.
        testHost.betLevel = 3;
        host::MakeModules(game, "Main");
        EXPECT_THAT(testHost.installedModules, ElementsAreArray(test.installed)) << test.flags;
        EXPECT_THAT(testHost.printed, ElementsAre("Calling MakeModules for stage Main", test.made, test.processed, "Processes set!"));
        EXPECT_EQ(game.MainUtility->tumbling, test.tumbling) << test.flags;
        const bool independent = test.installed[0] == "Main Pre IndependentReels";
        // The cast to Ref<Spinner> gives the branches of the conditional one common type.
        EXPECT_EQ(game.MainUtility->ReelSpinner, test.tumbling ? game.ReelTumbler
                                                 : independent ? game.IndependentSpinner
                                                               : Ref<Spinner>(game.StandardSpinner))
            << test.flags;
        EXPECT_EQ(testHost.betLevel, 1);
    }
}

TEST_F(GameTest, AStageEvaluatedElsewhereStillGetsItsSpinner) {
    // With evaluation off, no module is installed and no "Made" line is printed, but the math
    // flags are still read to pick the spinner.
    testHost.evaluates = false;
    testHost.mathFlags["Bonus"] = "Independent";
    testHost.installedModules.clear();
    testHost.printed.clear();
    host::MakeModules(game, "Bonus");
    EXPECT_THAT(testHost.installedModules, IsEmpty());
    EXPECT_THAT(testHost.printed, ElementsAre("Calling MakeModules for stage Bonus", "Processes set!"));
    EXPECT_EQ(game.BonusUtility->ReelSpinner, game.IndependentSpinner);
}

TEST_F(GameTest, DestroyingAStagesModulesLetsThemGo) {
    // Without modules to begin with, the checks for their absence would prove nothing, so the test
    // stops here if there are none.
    ASSERT_TRUE(game.EvalModules["Bonus"].ProcEvalModule);
    host::DestroyModules(game, "Bonus");
    EXPECT_FALSE(game.EvalModules["Bonus"].PreEvalModule);
    EXPECT_FALSE(game.EvalModules["Bonus"].ProcEvalModule);
    EXPECT_TRUE(game.EvalModules["Main"].ProcEvalModule);
    host::DestroyModules(game, "Elsewhere");
    // Uses contains because indexing could itself create the entry that must not exist.
    EXPECT_FALSE(game.EvalModules.contains("Elsewhere"));
}

TEST_F(GameTest, ARefusedBetStopsTheSpinButtonWaitAndResynchronisesTheCredits) {
    // The common way, which the development platform replaces.
    game.NotEnoughCash.Clear();
    // Raised first so that the cleared flag below is the handler's doing.
    game.SPIN_BUTTON_WAIT = true;
    host::NotEnoughCash(game);
    EXPECT_TRUE(game.NOT_ENOUGH_CASH);
    EXPECT_FALSE(game.SPIN_BUTTON_WAIT);
    EXPECT_THAT(testHost.log.lines, ElementsAre("SyncCredits"));
}

}  // namespace
}  // namespace rw::test
