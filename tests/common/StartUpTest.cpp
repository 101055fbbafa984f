/*
 * Checks how a game comes up and how it answers the host's calls for stage starts, bet changes,
 * launch and stage swaps. One part loads a layer of small recording modules and compares the order
 * in which the boot reaches them; the rest loads the common layer, or uses the fixture's ready
 * game, and calls the same entry points a host calls. Notes and counts are kept in records
 * attached to the game, so they start empty with every new one. Whatever the boot itself should
 * see has to be set before loading.
 */
#include "common/BonusRoot.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/Platform.h"
#include "common/StageNames.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A layer that notes when each part of the boot reaches it.
struct Boot {
    std::vector<std::string> steps;
};

// A module's loader receives nothing but the game, so the step's name comes in as a template
// argument, and each name yields a function of its own.
template <const char* Step>
void Note(Game& game) {
    game.Ext<Boot>().steps.emplace_back(Step);
}

void NoteMakeModules(Previous<&Game::MakeModules> previous, Game& game, GameStage& stage) {
    // Noted before the call goes on, so that the step stands ahead of the overrides which the call
    // itself loads.
    game.Ext<Boot>().steps.push_back(Cat("MakeModules ", stage.GetName()));
    previous(game, stage);
}

void NoteEvent(Game& game, const EventArgs& event) {
    game.Ext<Boot>().steps.emplace_back(event.name);
}

// Named arrays, because a string literal cannot be a template argument of pointer type.
constexpr char settings[] = "settings", platform[] = "platform", bonusRoot[] = "bonus root", legacyRoot[] = "legacy root",
               mainOverride[] = "main override", bonusOverride[] = "bonus override";

void LoadPrototype(Game& game) {
    Note<platform>(game);
    // This only names the override modules of each stage. They load later, each after its stage's
    // own modules.
    game.Platform->Overloads = {{"Main", {"MainOverride"}}, {"Bonus", {"BonusOverride"}}};
}

void LoadRoot(Game& game) {
    game.Ext<Boot>().steps.emplace_back("root");
    // The wrapper and the two handlers have to be in place while the root loads: the modules are
    // made and the first stage start is raised later in the same boot, and a test that registered
    // after loading would miss them.
    game.MakeModules.Wrap(NoteMakeModules);
    game.Event->Register("OnStageStart:Main", NoteEvent);
    game.Event->Register("JustBootedUp", NoteEvent);
}

// The modules have a layer name of their own, which keeps them apart from the games below that
// load the common layer alone.
const Module orderSettings{"tests/order", "16X10_3X5_SETTINGS", Note<settings>};
const Module orderPlatform{"tests/order", "Platform/PROTOTYPE/Platform_PROTOTYPE", LoadPrototype};
const Module orderMainOverride{"tests/order", "Platform/PROTOTYPE/MainOverride", Note<mainOverride>};
const Module orderBonusOverride{"tests/order", "Platform/PROTOTYPE/BonusOverride", Note<bonusOverride>};
const Module orderRoot{"tests/order", "Root", LoadRoot};
const Module orderBonusRoot{"tests/order", "BonusRoot", Note<bonusRoot>};
const Module orderLegacyRoot{"tests/order", "LegacyRoot", Note<legacyRoot>};

TEST(Boot, TheRootsComeBeforeEachStagesModulesAndPlatformAndTheFirstStageStartComesLast) {
    TestHost testHost;
    // The recording layer is listed after the common one and builds on it.
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"tests/order"}}});
    EXPECT_THAT(game->Ext<Boot>().steps,
                ElementsAre("settings", "platform", "root", "bonus root", "legacy root", "MakeModules Main", "main override",
                            "MakeModules Bonus", "bonus override", "OnStageStart:Main", "JustBootedUp"));
}

// The bonus stage's start, which puts its own spinner section in force.
void StartBonus(Game& game) {
    BeginBonusStage(*game.BonusUtility);
}

struct StartUpTest : testing::Test {
    // The layout is built from these tags when the game loads, so they are filled in before any
    // boot. The speeds are text and are read back as numbers. Two different values show which
    // section is in force.
    StartUpTest() {
        testHost.tags["SPINNER"] = Tree::Table();
        testHost.tags["SPINNER"].Set("SPEED", "10");
        testHost.tags["SPINNER_BONUS"] = Tree::Table();
        testHost.tags["SPINNER_BONUS"].Set("SPEED", "20");
    }

    // Loading waits for this call, so that a test can first choose the platform and the directory.
    std::unique_ptr<Game> Boot() {
        auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}});
        game->Event->Register("JustBootedUp", Count);
        game->Event->Register("OnStageStart:Main", Count);
        return game;
    }

    struct Events {
        std::map<std::string, int, std::less<>> counts;
    };
    static void Count(Game& game, const EventArgs& event) { ++game.Ext<Events>().counts[std::string(event.name)]; }

    TestHost testHost;
};

TEST_F(StartUpTest, TheBootSetsTheMainStageDefaultsAndRunsTheFirstStageStartOnce) {
    testHost.platform = "SMARTPHONE";
    testHost.subDirectory = "MOBILE";
    const auto game = Boot();
    StageUtility& main = *game->MainUtility;
    // The flag is down although no test code has started a stage: the first start ran inside the
    // boot.
    EXPECT_FALSE(main.justBootedUp);
    EXPECT_EQ(main.shortcutSelected, -1);
    EXPECT_EQ(main.CurrentAct, 1);
    EXPECT_EQ(main.credits, 0);
    EXPECT_TRUE(game->UI_ACTIVE);

    // The boot has run before these were registered; a later stage start raises only its own event.
    host::OnStageStart(*game);
    EXPECT_THAT(game->Ext<Events>().counts, ElementsAre(std::pair("OnStageStart:Main", 1)));
}

TEST_F(StartUpTest, EveryMainStageStartPutsTheMainSpinnerSettingsBackInForce) {
    const auto game = Boot();
    EXPECT_EQ(game->LYT.Int("SPINNER.SPEED"), 10);
    StartBonus(*game);
    EXPECT_EQ(game->LYT.Int("SPINNER.SPEED"), 20);
    host::OnStageStart(*game);
    EXPECT_EQ(game->LYT.Int("SPINNER.SPEED"), 10);

    // The layout rebuilt during the bonus, which then puts its own section in force again: the main settings are still
    // those of the table as built.
    StartBonus(*game);
    // The tags change while the bonus settings are in force. The next main start must bring 11,
    // neither the 10 remembered from the first build nor the 20 that the bonus start has just put
    // in their place.
    testHost.tags["SPINNER"].Set("SPEED", "11");
    game->LoadLYT();
    StartBonus(*game);
    host::OnStageStart(*game);
    EXPECT_EQ(game->LYT.Int("SPINNER.SPEED"), 11);
    // Bringing the main settings back must not write into the bonus section, which keeps its 20.
    EXPECT_EQ(game->LYT.At("SPINNER_BONUS").Int("SPEED"), 20);
}

struct Launches {
    int count = 0;
};

// Counts and then passes the call on, so the launch itself still takes place.
void CountLaunch(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    ++self.game.Ext<Launches>().count;
    previous(self);
}

TEST_F(StartUpTest, TheBootLaunchesTheGameOnThePrototypePlatformOnly) {
    for (const std::string platform : {"PROTOTYPE", "SMARTPHONE"}) {
        testHost.platform = platform;
        testHost.subDirectory = "MOBILE";
        const auto game = Boot();
        // Wrapped after the boot, whose own launch is therefore not counted. Raising the flag
        // again makes the next stage start count as the first.
        game->MainUtility->OnGameLaunch.Wrap(CountLaunch);
        game->MainUtility->justBootedUp = true;
        host::OnStageStart(*game);
        // The second start finds the flag already lowered, so the count stays at 1 on the
        // prototype.
        host::OnStageStart(*game);
        EXPECT_EQ(game->Ext<Launches>().count, platform == "PROTOTYPE" ? 1 : 0) << platform;
    }
}

struct BetTest : GameTest {
    std::vector<std::string> Sounds() const { return testHost.log.Starting("Slot.PlaySound"); }
};

TEST_F(BetTest, TheFirstLevelChangeIsTheHostsOwnAndSilent) {
    testHost.log.clear();
    // Ten seconds in, the change is not too close to an earlier one, so the silence comes from its
    // being the first.
    testHost.now = 10;
    host::OnBetLevelChange(game, 2);
    EXPECT_FALSE(game.MainUtility->BetLevelChanged);
    EXPECT_THAT(Sounds(), IsEmpty());

    // A second later the change counts as the player's: it chimes with the number of the level and
    // sets the timer that the next change is measured against.
    testHost.now = 11;
    host::OnBetLevelChange(game, 1);
    EXPECT_TRUE(game.MainUtility->BetLevelChanged);
    EXPECT_THAT(Sounds(), ElementsAre("Slot.PlaySound LineSelect1"));
    EXPECT_THAT(testHost.log.Starting("ToggleFeature"), ElementsAre("ToggleFeature 0", "ToggleFeature 1"));
    EXPECT_EQ(game.MainUtility->timer, 11);

    // Too soon after the last change.
    testHost.now = 11.2;
    host::OnBetLevelChange(game, 3);
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(BetTest, OnlyTheTopLevelHasTheMaximumBetFeatureAndNoBannerForIt) {
    BannerList& banners = game.BannerManager->Current();
    // Checked first, because the helper below dereferences the result of the search without a
    // test.
    ASSERT_NE(std::ranges::find(banners, "VorpelBanner", &Banner::tag), banners.end());
    // Searches again on each call and returns a copy, so every check sees the banner as it is at
    // that moment.
    const auto vorpel = [&banners] { return *std::ranges::find(banners, "VorpelBanner", &Banner::tag); };
    // A family's handler calls the common one without a level.
    for (const auto& [level, enabled] : {std::pair{std::optional(1), false}, {4, true}, {1, false}, {std::nullopt, true}}) {
        testHost.log.clear();
        game.MainUtility->OnBetLevelChange(level);
        EXPECT_EQ(vorpel().enabled, enabled) << level.value_or(0);
        EXPECT_THAT(testHost.log.Starting("ToggleFeature"), ElementsAre(Cat("ToggleFeature ", !enabled))) << level.value_or(0);
    }
}

TEST_F(BetTest, AMultiplierChangeChimesUnlessTooSoonAfterTheLast) {
    testHost.log.clear();
    testHost.now = 5;
    // The draw picks one of nine chimes: 0.99 gives 9 and 0 gives 1. Silent changes use up no
    // draw, so the second number is left for the second chime.
    testHost.randoms = {0.99, 0};
    host::OnBetMultiplierChange(game);
    testHost.now = 5.2;
    host::OnBetMultiplierChange(game);
    // This is 0.4 s after the chime but only 0.2 s after the last change, and it stays silent:
    // silent changes restart the interval too. At 5.75 the gap since 5.4 is 0.35 s, and the chime
    // plays.
    testHost.now = 5.4;
    host::OnBetMultiplierChange(game);
    // A little over 0.3 seconds after the last change.
    testHost.now = 5.75;
    host::OnBetMultiplierChange(game);
    EXPECT_THAT(Sounds(), ElementsAre("Slot.PlaySound LineSelect9", "Slot.PlaySound LineSelect1"));
    EXPECT_EQ(game.MainUtility->timer, 5.75);
}

TEST_F(BetTest, AnEligibleProgressiveBetRestartsItsOwnSoundAfterTheChime) {
    game.PROGRESSIVE_ENABLED = true;
    game.ProgressiveHelper->MinimumBetRequirement = 50;
    testHost.slot.sounds.insert("common_ProgressiveBetChange");
    // Marked as playing already, so the restart shows up as a stop as well as a new start.
    testHost.slot.playing.insert("common_ProgressiveBetChange");
    testHost.now = 5;
    host::OnBetMultiplierChange(game);
    // No draws are queued, so the host's 0.5 picks the middle one of the nine chimes, 5.
    EXPECT_THAT(Sounds(), ElementsAre("Slot.PlaySound LineSelect5", "Slot.PlaySound common_ProgressiveBetChange"));
    EXPECT_THAT(testHost.log.Starting("Slot.StopSound"), ElementsAre("Slot.StopSound common_ProgressiveBetChange"));
}

TEST_F(BetTest, TheTopLevelChimeThatHasJustBegunSilencesTheNext) {
    testHost.slot.sounds.insert("LineSelect10");
    // Nothing else would hold the chime back at this time; it is the playing sound of the top
    // level that does.
    testHost.slot.playing.insert("LineSelect10");
    testHost.now = 5;
    host::OnBetMultiplierChange(game);
    EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(GameTest, AGameWithoutWinMoviesGetsTheReducedPresentation) {
    for (const bool raz : {false, true}) {
        testHost.raz = raz;
        // An empty layout, so that whatever is found in it afterwards was put there by the quality
        // check.
        game.LYT = Tree::Table("LYT");
        game.checkQualityLevel();
        EXPECT_TRUE(game.LITE);
        EXPECT_TRUE(game.LYT.IsTrue("WINCYCLE.SHOW_DIM"));
        EXPECT_TRUE(game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP"));
        // Both zooms depend on the host's answer: they are set when it is false and left out when
        // it is true, while the dimming and the pop-up are set either way.
        EXPECT_EQ(game.LYT.IsTrue("WINCYCLE.ZOOM.ZOOM"), !raz);
        EXPECT_EQ(game.LYT.IsTrue("PRESENTATION.ANIMATE.ZOOM.ZOOM"), !raz);
    }
}

TEST_F(GameTest, TheReducedPresentationShortensTheWinCycleAndDrawsItsBoxes) {
    // The values checked below belong to this state, so it has to exist before the override runs.
    game.MainStates.winCycle = game.Make<WinCycle>("winCycle");
    game.LYT = Tree::Table("LYT");
    game.MainUtility->LYTOverride();
    const WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.CycleLength, 2);
    EXPECT_FALSE(winCycle.ShowPaylines);
    EXPECT_TRUE(winCycle.AnimatedWinbox);
    EXPECT_EQ(winCycle.WinBoxSize.Height, 256);
    EXPECT_EQ(winCycle.CelebrationMovie, "MobileCelebration_Common");
    EXPECT_TRUE(game.LYT.IsTrue("WINCYCLE.SHOW_WINBOX"));
}

TEST(WinCycleLayout, TheGameNeedsTheSizeOfItsWinBoxArt) {
    // The box is scaled by the symbol's size over this: without it every box would be drawn infinitely large.
    TestHost testHost;
    // The host supplies this section by default. Without it the load itself must fail, and the
    // message must name the key that is needed.
    testHost.tags.erase("WINCYCLE");
    EXPECT_THAT([&] { host::LoadGame(testHost.host, {.layers = {{"common"}}}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("WINCYCLE.WINBOX_WIDTH")));
}

TEST_F(GameTest, TheLaunchMakesTheRenderAttributesThatTheLayoutAsksFor) {
    testHost.main.shaders = {"GLOWSHADER", "MONOCHROMESHADER", "PaylineGlow", "ANTITEXTURESHADER"};
    game.MainStates.winCycle = game.Make<WinCycle>("winCycle");
    // The reference is bound to the game's own table after it has been emptied, so each setting
    // below goes straight into the game.
    Tree& lyt = game.LYT = Tree::Table("LYT");
    lyt.Set("PRESENTATION.ANIMATED_PAYLINES", true);
    lyt.Set("PRESENTATION.PRESHOW.PAYLINE_SHADER_ID", "PaylineGlow");
    lyt.Set("PRESENTATION.PRESHOW.GLOW_EXPONENT", 2);
    lyt.Set("PRESENTATION.PRESHOW.CORE_GRADIENT_MIN", 0.25);
    lyt.Set("PRESENTATION.PRESHOW.MIN_ALPHA", 0.5);
    // The length reaches the shader as its reciprocal: 4 becomes the last constant, 0.25.
    lyt.Set("PRESENTATION.PRESHOW.TAIL_LENGTH", 4);
    lyt.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE", true);
    lyt.Set("WINCYCLE.MONOCHROME.DRAW_MONOCHROME", 0);
    lyt.Set("WINCYCLE.ZOOM.GLOW.GLOW", true);
    lyt.Set("WINCYCLE.ZOOM.GLOW.ALPHA", 0.75);
    lyt.Set("WINCYCLE.ZOOM.GLOW.COLOR", "payline");
    host::OnGameLaunch(game);
    // The whole log is compared: all three payline objects get the same four constants, and
    // nothing beyond these six lines may be set.
    EXPECT_THAT(testHost.log.lines,
                ElementsAre("Main.PAYLINE_OBJ1 constants 2 0.25 0.5 0.25", "Main.PAYLINE_OBJ2 constants 2 0.25 0.5 0.25",
                            "Main.PAYLINE_OBJ3 constants 2 0.25 0.5 0.25", "Main.ANTITEXTURE tex0 AnticipationTexture",
                            "Main.GLOW alpha 0.75", "Main.GLOW colorChoice 2"));
    // The glow colour "payline" shows up twice: as choice 2 in the shader and as this flag on the
    // win cycle.
    EXPECT_TRUE(game.MainStates.winCycle->PaylineGlowColor);
}

TEST_F(GameTest, AWinMovieOfTheFirstSymbolAnywhereKeepsTheFullPresentation) {
    for (TestScreen* screen : {&testHost.slot, &testHost.main}) {
        // Lowered by hand for each pass, so that a true value afterwards could only come from the
        // check.
        game.LITE = false;
        game.LYT = Tree::Table("LYT");
        screen->movies = {"B1WinCycle"};
        // The movie goes by a different name on each screen: plain "B1" on the slot and
        // "B1WinCycle" on the main stage. Either one alone is enough.
        if (screen == &testHost.slot) screen->movies = {"B1"};
        game.checkQualityLevel();
        EXPECT_FALSE(game.LITE);
        EXPECT_FALSE(game.LYT.Has("WINCYCLE.SHOW_DIM"));
        // Emptied so that the next pass rests on the main stage's movie only.
        screen->movies.clear();
    }
}

TEST_F(GameTest, SymbolsAreDrawnOnTheSharedAssetsWhereTheLayoutSaysSo) {
    game.LYT = Tree::Table("LYT");
    game.Event->Trigger("GameStart");
    EXPECT_EQ(game.SymbolDrawObject, game.Stage);
    game.LYT.Set("PRESENTATION.USE_SHARED_SYMBOL_ASSETS", true);
    // The object is chosen when the game starts and again on a stage swap. Changing the layout
    // alone would not move it.
    game.Event->Trigger("SwapStages:Bonus");
    EXPECT_EQ(game.SymbolDrawObject, game.Slot);
}

TEST_F(GameTest, CheckFeatureFindsTheNameAnywhereInTheMathFlags) {
    testHost.mathFlags["Main"] = "Lines243WaysTumbling";
    EXPECT_TRUE(game.MainUtility->CheckFeature("Ways"));
    // The flags were set for the main stage only, and the bonus record finds them there too.
    EXPECT_TRUE(game.BonusUtility->CheckFeature("Tumbling"));
    EXPECT_FALSE(game.MainUtility->CheckFeature("Scatter"));
}

TEST_F(GameTest, TheCurrentActIsThatOfTheStageInPlay) {
    EXPECT_THROW(game.CurrentAct(), Error);
    game.GameResults["Main"].acts = {Act{}, Act{}};
    // Acts count from 1, so this is the last of the two. Act 3 lies past the end and has to throw,
    // as does asking before there are any acts.
    game.GameResults["Main"].acts[2].nextStageSpins = 8;
    game.MainUtility->CurrentAct = 2;
    EXPECT_EQ(game.CurrentAct().nextStageSpins, 8);
    game.MainUtility->CurrentAct = 3;
    EXPECT_THROW(game.CurrentAct(), Error);
}

TEST_F(GameTest, TheSymbolAttributesAreBuiltOnTheirFirstRead) {
    StageUtility& main = *game.MainUtility;
    main.symbolAttr.reset();
    EXPECT_THROW(main.SymbolAttr(), Error);
    // The first read failed for want of symbols, and that failure must not stick: once a reel is
    // there, the next read builds the attributes. Both indexes count from 1, so [1][3] is the
    // third symbol of the first reel, the 4.
    main.VisibleSymbols.push_back({2, 3, 4});
    EXPECT_EQ(main.SymbolAttr()[1][3].name, "M3");
    EXPECT_TRUE(main.SymbolAttr()[1][3].show);
}

void CountUnderscoreStart(Game& game) {
    game.Print("underscore");
}

TEST_F(GameTest, TheLaunchStartsTheUnderscoreWhereTheLayoutSaysSoAndNoneIsPlaying) {
    game.Event->Register("UnderScoreMusic:Start", CountUnderscoreStart);
    for (const bool playing : {false, true}) {
        game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", true);
        // The name comes from the music module, so the host reports as playing exactly the sound
        // that the launch asks about. The second pass then raises no start event.
        if (playing) testHost.main.playing.insert(game.UnderscoreMusic->GetUnderscoreName());
        testHost.printed.clear();
        host::OnGameLaunch(game);
        EXPECT_EQ(std::ranges::count(testHost.printed, "underscore"), playing ? 0 : 1);
    }
}

void NoteStageNames(Game& game) {
    game.Print("stage names");
}

// From the launch on the stage objects answer "Main" and "Bonus" themselves, through a step that a later layer may replace.
TEST_F(GameTest, TheLaunchFixesTheStageNames) {
    ASSERT_TRUE(game.BonusStage);
    // Other names are set first, so that "Main" and "Bonus" afterwards can only be the work of the
    // launch.
    game.MainStage->name = "main screen";
    game.BonusStage->name = "bonus screen";
    host::OnGameLaunch(game);
    EXPECT_EQ(game.MainStage->GetName(), "Main");
    EXPECT_EQ(game.BonusStage->GetName(), "Bonus");

    // The step is replaced on the record that belongs to this game, and the next launch has to
    // call the replacement.
    game.Ext<StageNames>().OptimizeCallsToC = NoteStageNames;
    testHost.printed.clear();
    game.MainUtility->OnGameLaunch();
    EXPECT_THAT(testHost.printed, testing::Contains("stage names"));
}

Ref<State> EnterFreeSpins(PrepStage&, StageUtility& utility, GameStage& previous) {
    // The stage that was left decides whether this is a retrigger: coming from the bonus into the
    // bonus is one.
    utility.justRetriggered = previous.GetName() == "Bonus";
    return utility.game.BonusStates.Find("freeSpinMeterRollup");
}

TEST_F(GameTest, AfterASwapTheNewStageNamesItsFirstState) {
    const Ref<State> rollup = game.Make<State>("freeSpinMeterRollup");
    // The step finds its state by name among the bonus states, so the state is added before the
    // swap.
    game.BonusStates.Add(rollup);
    game.BonusUtility->PrepStage = game.Make<PrepStage>();
    game.BonusUtility->PrepStage->exec = EnterFreeSpins;
    game.Stage = game.BonusStage;
    // The name passed here is the stage that was left; the one entered is the game's current
    // stage, so that has to be set first.
    host::PrepStage(game, "Bonus");
    EXPECT_EQ(game.CurrentBonusState, rollup);
    EXPECT_TRUE(game.BonusUtility->justRetriggered);

    // A stage record without the step cannot take the swap.
    game.MainUtility->PrepStage = {};
    game.Stage = game.MainStage;
    EXPECT_THROW(host::PrepStage(game, "Bonus"), Error);
}

}  // namespace
}  // namespace rw::test
