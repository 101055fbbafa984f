#include "common/BonusRoot.h"
#include "common/Library/Banners.h"
#include "common/Library/Layout.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/TransitionState.h"
#include "tests/common/Platform/Prototype/FernwickFixture.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST_F(FernwickTest, EachStageLoadsThePrototypesOverridesAndThenTheCabinets) {
    const List<std::string>& main = game.Platform->Overloads.at("Main");
    ASSERT_EQ(main.size(), 11 + 29);
    EXPECT_EQ(main[11], "Transition/Condition");
    EXPECT_EQ(main[12], "PUBLISHER/FERNWICK/LIBRARY/BANNERS");
    EXPECT_EQ(main[14], "PUBLISHER/FERNWICK/LIBRARY/LAYOUT");
    EXPECT_EQ(main[40], "PUBLISHER/FERNWICK/MAINUTILITY/MAINDESCRIBEAWARD");
    EXPECT_THAT(game.Platform->Overloads.at("Bonus"),
                ElementsAre("BonusStates/BonusIdle", "BonusStates/BonusSpin", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle",
                            "BonusStates/BonusExplode", "PUBLISHER/FERNWICK/BONUSSTATES/BONUSFREESPINMETERROLLUP",
                            "PUBLISHER/FERNWICK/BONUSSTATES/BONUSIDLE"));
    for (const std::string_view name : {"fortuneSpinIntro", "fortuneSpinOutro", "fortuneSpinPickStake", "fortuneSpin", "fortuneSpinAnimate",
                                        "fortuneSpinIdle", "fortuneSpinwait", "fortunePick", "fortunePickRollup"})
        EXPECT_TRUE(game.MainStates.Find(name)) << name;
    EXPECT_TRUE(game.TransitionStates.Find("FortuneSpinFeature"));
    EXPECT_TRUE(game.TransitionStates.Find("FortuneSpinIntoBonus"));
}

TEST_F(FernwickTest, TheButtonsShowWhereTheFortuneGameAndTheDeckLetThem) {
    game.Platform->UI->Ext<PrototypeUI>().InitButtons();
    auto& buttons = ui().Buttons;
    ASSERT_EQ(buttons.size(), 16);
    const auto visible = [&](std::string_view name) { return buttons.find(name)->second->Visible; };
    EXPECT_TRUE(visible("fortuneSpinButton"));
    EXPECT_FALSE(visible("returnToGameButton"));
    EXPECT_FALSE(visible("fortuneStakeConfirmButton"));
    EXPECT_EQ(buttons.find("returnToGameButton")->second->Label, "RETURN\nTO GAME");

    // The stake stays within the five stakes, and sounds only when it moves.
    FortuneState& stake = state("fortuneSpinPickStake");
    stake.currentBetLevel = 5;
    buttons.find("fortuneStakeUpButton")->second->OnClick();
    EXPECT_EQ(stake.currentBetLevel, 5);
    EXPECT_THAT(testHost.log.lines, Not(Contains("Slot.PlaySound StakeSelect")));
    buttons.find("fortuneStakeDownButton")->second->OnClick();
    EXPECT_EQ(stake.currentBetLevel, 4);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.PlaySound StakeSelect"));

    // A message hides the deck's buttons even when empty; in the fortune game the main game's messages do not show.
    ui().SetQSMessage("");
    EXPECT_FALSE(visible("stakeStart1QS"));
    EXPECT_EQ(ui().QuistrelSprite, "");
    ui().ShowAllQSButtons();
    EXPECT_TRUE(visible("stakeStart1QS"));
    utility().inFortuneSpin = true;
    ui().OnSpinStartQS();
    EXPECT_EQ(ui().QuistrelSprite, "");
    ui().EnableBonusButtons();
    EXPECT_FALSE(visible("exitButton"));
    EXPECT_TRUE(visible("spinButton"));
    ui().EnableMainButtons();
    EXPECT_FALSE(visible("exitButton"));
    utility().inFortuneSpin = false;
    ui().EnableMainButtons();
    EXPECT_TRUE(visible("exitButton"));
}

// A label stands centred across and down on its line, one line or two, pressed or not.
TEST_F(FernwickTest, AButtonsLabelIsCentredOnItsLines) {
    PrototypeUI& render = game.Platform->UI->Ext<PrototypeUI>();
    render.InitButtons();
    ui().Buttons.find("returnToGameButton")->second->Visible = true;
    ui().Buttons.find("spinButton")->second->StateAsset = "RS_Button_Down";
    render.DrawButtons();
    for (const char* text : {"START", "EXIT", "RETURN", "TO GAME"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(testHost.slot.stringDrawn.contains(text));
        EXPECT_EQ(testHost.slot.stringDrawn[text].alignment, Align::VCenter);
    }
}

// The main game counts the first queued fortune run's spins; the free spins count what is left at both of their places.
TEST_F(FernwickTest, TheCountersReadTheSpinsLeft) {
    PrototypeUI& render = game.Platform->UI->Ext<PrototypeUI>();
    game.LYT.Set("LAYERS.Bonus.FreeGamesCounter", 50);
    for (const char* place : {"FG_REMAINING_TOP", "FG_REMAINING_MAIN"})
        for (const char* key : {"X", "Y", "SCALE_X", "SCALE_Y"}) game.LYT.Set(Cat("INTERFACE.METER.", place, ".", key), 1);
    Result({Act{}});
    const auto drawn = [&](std::string_view text) {
        return std::ranges::count_if(testHost.log.lines,
                                     [&](const std::string& line) { return line.find(Cat("\"", text, "\"")) != std::string::npos; });
    };
    utility().AddFortuneSpins("FortuneWildSpin", 3);
    render.DrawSystemMessages();
    EXPECT_EQ(drawn("3 FortuneWildSpin spins left"), 1);
    fortune().queuedSpin.Remove(1);
    render.DrawSystemMessages();
    EXPECT_EQ(drawn("2 FortuneWildSpin spins left"), 1);
    fortune().queuedSpin.Remove(1);
    render.DrawSystemMessages();
    EXPECT_EQ(drawn("1 FortuneWildSpin spin left"), 1);

    game.Stage = game.BonusStage;
    testHost.log.clear();
    render.DrawSystemMessages();
    EXPECT_EQ(drawn("1 FortuneWildSpin spin left"), 0) << "the free spins have counters of their own";
    game.BonusUtility->totalFreeSpinsMeter = 3;
    const std::pair<int, const char*> remaining[] = {{1, "2 FREE SPINS REMAINING"}, {2, "1 FREE SPIN REMAINING"}, {3, "LAST FREE SPIN"}};
    for (const auto& [played, text] : remaining) {
        SCOPED_TRACE(text);
        testHost.spinsPlayed = played;
        testHost.log.clear();
        render.DrawFSCounter();
        EXPECT_EQ(drawn(text), 2);
    }
    testHost.spinsPlayed = 4;
    testHost.log.clear();
    render.DrawFSCounter();
    EXPECT_EQ(std::ranges::count_if(testHost.log.lines, [](const std::string& line) { return line.find("Red_Font") != std::string::npos; }),
              0);
}

// The host's balance holds every win of the round: the meter takes it at rest, and never while a spin still adds its acts.
TEST_F(FernwickTest, TheCreditMeterTakesTheHostsWordOnlyWhileTheMainGameRests) {
    struct Case {
        std::string_view state;
        bool inBonus, notSync, taken;
    };
    for (const Case& c : {Case{"idle", false, false, true}, Case{"lowCredits", false, false, true}, Case{"spin", false, false, false},
                          Case{"animate", false, false, false}, Case{"winCycle", false, false, false}, Case{"idle", true, false, false},
                          Case{"idle", false, true, false}}) {
        game.CurrentMainState = game.MainStates.Find(c.state);
        ASSERT_TRUE(game.CurrentMainState) << c.state;
        game.Stage = c.inBonus ? game.BonusStage : game.MainStage;
        game.NOT_SYNC_CREDITS = c.notSync;
        game.MainUtility->credits = 100;
        host::ON_CREDITS_SYNC(game, Money(250));
        EXPECT_EQ(game.MainUtility->credits, Money(c.taken ? 250 : 100)) << c.state << c.inBonus << c.notSync;
    }
}

TEST_F(FernwickTest, TheFortuneButtonHiddenByTheLayoutStartsNothing) {
    game.LYT.Set("FEATURE.FORTUNE_SPIN", false);
    game.Platform->UI->Ext<PrototypeUI>().InitButtons();
    EXPECT_FALSE(ui().Buttons.find("fortuneSpinButton")->second->Visible);
    testHost.keysPressed = {KEY_F};
    EXPECT_FALSE(game.Bet->Ext<FernwickBet>().CheckFortuneSpin());
    game.LYT.Set("FEATURE.FORTUNE_SPIN", true);
    ui().EnableMainButtons();
    EXPECT_TRUE(game.Bet->Ext<FernwickBet>().CheckFortuneSpin());
    EXPECT_THAT(testHost.log.lines, Contains("SetBetCharmedChoice 0"));
}

// The stake pick goes on to the side game only by its confirm button: a layout that gives it no area is refused at load.
TEST(Fernwick, AStakeConfirmButtonThatNoPressCanReachIsRefusedAtLoad) {
    for (const std::string_view key : {"WIDTH", "HEIGHT"}) {
        TestHost testHost;
        MakeFernwickHost(testHost);
        testHost.scene[Cat("FORTUNE_STAKE_CONFIRM/", key)] = "TRUE";
        EXPECT_THAT([&] { host::LoadGame(testHost.host, {.layers = {{"common"}}}); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(Cat("layout FORTUNE_STAKE_CONFIRM.", key, " is 0"))));
    }
}

TEST_F(FernwickTest, AGroupedLineWinReadsAsOneLineTimesTheLines) {
    host::Award award;
    award.win = 500;
    award.paylines = {1, 2};
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    EXPECT_EQ(describe.DescribeGroupedLineWin(award, 1), Cat("WIN ", game.MONETARY_FORMAT(250, false), " x 2 LINES"));
    award.paylines = {3};
    EXPECT_EQ(describe.DescribeGroupedLineWin(award, 1), Cat("WIN ", game.MONETARY_FORMAT(500, false), " x 1 LINE"));
}

struct FernwickWinCycleTest : FernwickTest {
    WinCycle& winCycle() { return *game.MainStates.winCycle; }
    void Shown() {
        game.MainUtility->allAwardsShown = true;
        game.MainUtility->winMeter = 0;
    }
};

TEST_F(FernwickWinCycleTest, TheWinCycleAsksToFinishOnceShownWhenAnotherBetCanBePaid) {
    Result({Act{}});
    Shown();
    game.MainUtility->credits = 1000;
    EXPECT_TRUE(winCycle().ShouldTransitionStates("winCycle", false));
    game.MainUtility->credits = 10;
    EXPECT_FALSE(winCycle().ShouldTransitionStates("winCycle", false));
    // More acts follow: not the last spin.
    Result({Act{}, Act{}});
    EXPECT_TRUE(winCycle().Ext<FernwickWinCycle>().IsNotLastSpin());
    EXPECT_TRUE(winCycle().ShouldTransitionStates("winCycle", false));
    // In the fortune game further acts do not count.
    utility().inFortuneSpin = true;
    EXPECT_FALSE(winCycle().Ext<FernwickWinCycle>().IsNotLastSpin());
    EXPECT_TRUE(game.BonusStates.winCycle->Ext<FernwickWinCycle>().IsNotLastSpin);
}

TEST_F(FernwickWinCycleTest, TheLastFeatureSpinHandsBackToTheStakePickUnlessItWonABonus) {
    utility().inFortuneSpin = true;
    Result({Act{}, Act{}});
    game.MainUtility->CurrentAct = 2;
    Shown();
    EXPECT_EQ(winCycle().DeriveNextState("winCycle")->Name, "FortuneSpinFeature");
    EXPECT_EQ(ui().QuistrelSprite, "QS_FortunePickStakeNoWin");
    const TransitionState& feature = game.TransitionStates.Find("FortuneSpinFeature")->As<TransitionState>();
    EXPECT_EQ(std::get<std::string>(feature.NextState), "fortuneSpinPickStake");

    // A bet key in the middle of a run changes nothing.
    game.MainUtility->CurrentAct = 1;
    game.MainUtility->allAwardsShown = false;
    testHost.keysPressed = {KEY_1};
    EXPECT_EQ(winCycle().DeriveNextState("winCycle")->Name, "winCycle");
    EXPECT_EQ(testHost.keysPressed.size(), 1);
    game.MainUtility->CurrentAct = 2;
    Shown();

    // A bonus won on the last spin plays first: the act's transition is due, and the win cycle does not hand back.
    game.GameResults["Main"].acts[2].nextStageKey = "Bonus";
    game.MainUtility->credits = 1'000'000;
    EXPECT_NE(winCycle().DeriveNextState("winCycle")->Name, "FortuneSpinFeature");
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// In the fortune game the idle starts no bet: a press gives way to the hand-back to the stake pick, which a pending pay table
// still comes before, as in the base game; on the way back from a bonus it does not hand back.
TEST_F(FernwickTest, TheIdleInTheFortuneGameHandsBackInsteadOfStartingABet) {
    Result({Act{}});
    utility().inFortuneSpin = true;
    State& idle = *game.MainStates.Find("idle");
    game.Platform->Input->SpinPressed = [](PlatformInput&) { return true; };
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(idle.DeriveNextState("invalid")->Name, "paytable");
    testHost.log.clear();
    EXPECT_EQ(idle.DeriveNextState("invalid")->Name, "FortuneSpinFeature");
    EXPECT_EQ(ui().QuistrelSprite, "QS_FortunePickStakeNoWin");
    EXPECT_EQ(idle.DeriveNextState("returnFromBonusWinCycle")->Name, "returnFromBonusWinCycle");
    EXPECT_THAT(testHost.log.lines, Not(Contains("DoGame Main")));
}

// The free spins go on whenever the next is due, a transition playing or not; the last one of a fortune bonus hands back to
// the stake pick across the stages.
TEST_F(FernwickTest, TheBonusIdleGoesOnWhenDueAndAFortuneBonusHandsBack) {
    Result({Act{}});
    State& idle = *game.BonusStates.Find("idle");
    game.BonusUtility->newBet->exec = [](NewBet&) { return std::string("spin"); };
    game.Autoplay->SpinsRemaining = 1;
    game.TransitionPlaying = true;
    EXPECT_EQ(idle.DeriveNextState("invalid")->Name, "spin");
    game.TransitionPlaying = false;
    game.BonusUtility->newBet->exec = [](NewBet&) { return std::string("BonusComplete"); };
    utility().inFortuneSpin = true;
    fortune().currentFeature = "FortuneBonusSpin";
    EXPECT_EQ(idle.DeriveNextState("invalid")->Name, "FortuneSpinIntoBonus");
}

TEST_F(FernwickTest, AWinOnTheLastReelShowsFiveOfAKindUnlessTheActLeadsOn) {
    const Ref<State> five = game.MainStates.Find("FiveOfAKind");
    ASSERT_TRUE(five);
    Result({Act{}});
    game.MainUtility->symbolAttr = Grid<SymbolCell>();
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->symbolAttr->push_back(List<SymbolCell>::Filled(3));
    Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    cells[5][2].win = true;
    testHost.log.clear();
    five->OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.PlaySound FiveOfAKind"));
    game.CurrentAct().nextStageKey = "Bonus";
    testHost.log.clear();
    five->OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.lines, Not(Contains("Slot.PlaySound FiveOfAKind")));
    cells[5][2].win = false;
    cells[4][2].win = true;
    game.CurrentAct().nextStageKey.reset();
    five->OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.lines, Not(Contains("Slot.PlaySound FiveOfAKind")));

    // Once it plays, the movie shows until a press, which stops it with its sound and goes on to the animation.
    cells[5][2].win = true;
    testHost.slot.movies.insert("FiveOfAKind");
    five->OnStateStart(nullptr);
    testHost.log.clear();
    EXPECT_EQ((*five)()->Name, "FiveOfAKind");
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawMovie FiveOfAKind"));
    game.Platform->Input->SpinPressed = [](PlatformInput&) { return true; };
    const Ref<State> next = (*five)();
    EXPECT_FALSE(next && next->Name == "FiveOfAKind");
    EXPECT_THAT(testHost.log.lines, Contains("Slot.StopSound FiveOfAKind"));
}

// A win cycle of either stage holds the banner area on the win display; its end disables the display and shows the logo, which
// cycles again.
TEST_F(FernwickTest, TheWinCycleHoldsTheWinDisplayAndItsEndDisablesIt) {
    BannerManager& banners = *game.BannerManager;
    banners.Banners["Main"] = BannerList{Banner{"LogoBanner"}, Banner{"BannerWinDisplay", false}, Banner{"Other"}};
    for (const std::string_view stage : {"Main", "Bonus"}) {
        SCOPED_TRACE(stage);
        game.Event->Trigger(Cat(stage, "winCycle:Start"));
        EXPECT_EQ(banners.currentBanner, 2);
        EXPECT_TRUE(banners.frozen);
        EXPECT_TRUE(banners.Current()[2].enabled);
        game.Event->Trigger(Cat(stage, "winCycle:End"));
        EXPECT_EQ(banners.currentBanner, 1);
        EXPECT_FALSE(banners.frozen);
        EXPECT_FALSE(banners.Current()[2].enabled);
    }
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

struct FernwickRollupTest : FernwickTest {
    FernwickRollupTest() {
        GiveRollupTiers(game);
        game.LYT.Set("ROLLUP.Main.ROLLUP_1", 2);
        game.LYT.Set("PRESENTATION.ROLLUP_POPUP", true);
        for (int tier = 1; tier <= 4; ++tier) testHost.main.soundDurations[Cat("Rollup", tier)] = tier + 1;
        for (const char* name : {"CelebrationStart", "PlayRollUpSound"})
            game.Event->Register(name, Callback::Capturing([this](Game&, const EventArgs& event) { events.emplace_back(event.name); }));
        testHost.now = 100;
    }
    std::vector<std::string> events;
};

TEST_F(FernwickRollupTest, TheTierTheLengthAndTheCelebrationFollowTheWinAgainstTheBet) {
    RollupPlayer& player = *game.RollupPlayer;
    Result({Act{}});
    struct Case {
        double ratio;
        int tier;
        bool celebration;
        double seconds;
    };
    // Below the last threshold a roll-up lasts its sound less the offset; a celebration its ratio at the celebration speed,
    // or, above the cap, its sound.
    const Case cases[] = {{1, 1, false, 1.5}, {2, 2, false, 2.5}, {7, 3, false, 3.5}, {10, 4, true, 2.5}, {30, 4, true, 5}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ratio);
        events.clear();
        testHost.printed.clear();
        player.Start(Money::FromNumber(100 * test.ratio), 100, std::nullopt);
        EXPECT_EQ(player.index, test.tier);
        EXPECT_EQ(player.rollupName, Cat("Rollup", test.tier));
        EXPECT_EQ(player.celebration, test.celebration);
        EXPECT_DOUBLE_EQ(player.targetTime - 100, test.seconds);
        EXPECT_FALSE(player.drawRollupPopUp) << "the cabinet has no roll-up pop-up";
        EXPECT_THAT(testHost.printed, testing::IsEmpty());
        if (test.celebration)
            EXPECT_THAT(events, ElementsAre("CelebrationStart", "PlayRollUpSound")) << "the deck knows before the sound starts";
        else
            EXPECT_THAT(events, ElementsAre("PlayRollUpSound"));
        player.Slam();
    }
    player.index = 3;
    player.Start(0, 100, std::nullopt);
    EXPECT_EQ(player.index, 3) << "no win starts nothing";
}

TEST_F(FernwickRollupTest, APickResultRollsUpAsACelebrationOfItsOwnOnThePicksMusic) {
    RollupPlayer& player = *game.RollupPlayer;
    Result({Act{}}).optionsList = {101, 205};
    game.MainUtility->UnderscoreVoice = host::Voice{7};
    testHost.log.clear();
    player.Start(300, 100, std::nullopt);
    EXPECT_EQ(player.index, 1);
    EXPECT_TRUE(player.celebration);
    EXPECT_EQ(player.rollupTermName, "PBRollupTerm");
    EXPECT_DOUBLE_EQ(player.targetTime - 100, 0.75);
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_THAT(testHost.log.lines, ElementsAre("Main.PlaySound PBRollup loop", "Main.SetSoundPosition PBRollup 0"))
        << "the underscore is not ducked";
    // Above the celebration cap it lasts its sound, however many bets it counts.
    player.Slam();
    testHost.main.soundDurations["PBRollup"] = 4;
    player.Start(Money::Parse("9223372036854775807"), 100, std::nullopt);
    EXPECT_DOUBLE_EQ(player.targetTime - 100, 4);
}

// With both beats mapped a celebration's roll-up sound waits for the beat in the place of the celebration's wait, and so
// without the celebration's loop.
TEST_F(FernwickRollupTest, ABeatMappedRollupTakesTheCelebrationsWaitWithoutItsLoop) {
    RollupPlayer& player = *game.RollupPlayer;
    Result({Act{}});
    game.LYT.Set("SOUND.BEAT_MAPPING_ROLLUP", true);
    game.LYT.Set("SOUND.BEAT_MAPPING_CELEBRATION", true);
    testHost.main.soundDurations[player.UnderscoreName] = 30;
    game.MainUtility->UnderscoreVoice = host::Voice{7};
    std::vector<std::vector<bool>> waits;
    game.Event->Register("CheckCurrentBeatRollUp", Callback::Capturing([&](Game&, const EventArgs& event) {
                             waits.push_back({event.p1.IsSet(), event.p2.IsSet(), event.p3.IsSet()});
                         }));
    player.Start(1000, 100, std::nullopt);
    ASSERT_TRUE(player.celebration);
    EXPECT_THAT(waits, ElementsAre(std::vector{false, false, true}, std::vector{true, false, false}));
}

// A layer below the cabinet that names its own roll-up sounds.
RollupSounds OwnSounds(RollupPlayer&, const Money&, const Money&) {
    return {"OwnRollup", "OwnRollupTerm"};
}
void NameOwnSounds(Game& game) {
    game.RollupPlayer->GetRollupSounds = OwnSounds;
}
const Module ownSounds{"tests/fernwicksounds", "RollupPlayer", NameOwnSounds};

// The cabinet's choice of names takes the place of the one it finds, for an ordinary roll-up as for a pick's.
TEST(FernwickRollupSoundsTest, TheCabinetNamesTheTiersSoundsWhateverTheLayersBelowChose) {
    TestHost testHost;
    MakeFernwickHost(testHost);
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"tests/fernwicksounds"}}});
    GiveRollupTiers(*game);
    game->LYT.Set("ROLLUP.Main.ROLLUP_1", 2);
    RollupPlayer& player = *game->RollupPlayer;
    player.Start(300, 100, std::nullopt);
    EXPECT_EQ(player.index, 2);
    EXPECT_EQ(player.rollupName, "Rollup2");
    EXPECT_EQ(player.rollupTermName, "RollupTerm2");
}

// A layer below the cabinet with a layout loader of its own, which marks the tables that it builds.
void MarkedLayout(Game& game) {
    LoadLayoutTable(game);
    game.LYT.Set("FEATURE.MARKED", true);
}
void LoadMarkedLayout(Game& game) {
    game.LoadLYT = MarkedLayout;
    game.LoadLYT();
}
const Module markedLayout{"tests/fernwicklayout", "Library/Layout", LoadMarkedLayout};

// The cabinet's loader builds every table from its load on, in place of the loader it finds; the main stage's spinner settings
// are those of the table as the cabinet rebuilt it, across a bonus.
TEST(FernwickLayoutTest, TheCabinetsLoaderTakesThePlaceOfAnyEarlierOneAndTheMainSpinnerFollowsItsTables) {
    TestHost testHost;
    MakeFernwickHost(testHost);
    testHost.tags["SPINNER_BONUS"] = Tree::Table("SPINNER_BONUS");
    testHost.tags["SPINNER_BONUS"].Set("SPEED", "20");
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"tests/fernwicklayout"}}});
    EXPECT_FALSE(game->LYT.Has("FEATURE.MARKED"));
    testHost.tags["SPINNER"].Set("SPEED", "3");
    game->LoadLYT();
    EXPECT_FALSE(game->LYT.Has("FEATURE.MARKED"));
    BeginBonusStage(*game->BonusUtility);
    EXPECT_EQ(game->LYT.Int("SPINNER.SPEED"), 20);
    host::OnStageStart(*game);
    EXPECT_EQ(game->LYT.Int("SPINNER.SPEED"), 3);
}

}  // namespace
}  // namespace rw::test
