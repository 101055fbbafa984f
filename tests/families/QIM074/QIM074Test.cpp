#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

constexpr int L1 = 11;

host::Act PickAct(List<double> options = {2, 3, 5, 10, 4, 1}, List<int> picked = {3}) {
    return {.optionsList = std::move(options), .pickedList = std::move(picked)};
}

// A release that lasts its whole frame, as hosts report one.
struct HeldRelease {
    bool released = false;
};

bool ReleasedThisFrame(InputObject& self, int button) {
    return button == MOUSE_LEFT && self.game.Ext<HeldRelease>().released;
}

// Letters L1 to L5 are the symbols 11 to 15; six pick regions 100 wide in a row from x = 100.
struct QIM074 : LayerGame {
    explicit QIM074(std::string platform = "PROTOTYPE") : game(BootWith(platform)) {}

    Game& BootWith(const std::string& platform) {
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9", "BS", "L1", "L2", "L3", "L4", "L5"};
        testHost.symbolCount = 16;
        testHost.attributes = {{1, "Bonus"}, {11, "Bonus"}, {12, "Bonus"}, {13, "Bonus"}, {14, "Bonus"}, {15, "Bonus"}};
        for (int region = 1; region <= PickRegions; ++region) {
            const std::string tag = Cat("PICK_REGION_", region);
            testHost.SetScene(
                {{tag + "/X", std::to_string(100 * region)}, {tag + "/Y", "100"}, {tag + "/WIDTH", "90"}, {tag + "/HEIGHT", "90"}});
        }
        for (int letter = 1; letter <= CrownLetters; ++letter)
            testHost.SetScene(
                {{Cat("LETTER_FLY_", letter, "/X"), std::to_string(1000 + letter)}, {Cat("LETTER_FLY_", letter, "/Y"), "10"}});
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        Game& booted = Boot({{"families/QIM074"}});
        for (const std::string_view layer : {"TransitionFromBonus", "TransitionIntoBonus", "XPMeter", "Crown"})
            booted.LYT.Set(Cat("LAYERS.", layer), 100);
        booted.Input->GetMouseButtonReleased = ReleasedThisFrame;
        booted.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 1);
        booted.LYT.Set("ROLLUP.CELEBRATION.CAP", 100);
        booted.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
        booted.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
        // The test host has no win movies, so the game runs the light build, whose animate state draws every cell zoomed.
        booted.LYT.Set("PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION", "linear");
        booted.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER", 0.25);
        booted.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER", 0.25);
        return booted;
    }
    Game& game;

    FamilyCrown& Crown() { return dynamic_cast<FamilyCrown&>(SpellingCrownOf(game)); }

    // The bonus stage with one act whose awards are these, its reels showing the symbols given, reel by reel.
    void InBonus(List<host::Award> awards, const List<List<int>>& reels = {{6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}}) {
        game.Stage = game.BonusStage;
        game.GameResults["Bonus"].acts = {{.stops = {1, 1, 1, 1, 1}, .awards = std::move(awards)}};
        VisibleSymbolGrid& grid = game.BonusUtility->VisibleSymbols;
        grid.clear();
        for (const List<int>& reel : reels) grid.push_back(reel);
        game.BonusUtility->BuildSymbolAttr();
    }
    // An award of the symbol on these cells, both from 0.
    static host::Award Letters(int symbol, List<host::Cell> cells, Money win = 0) {
        return {.win = win, .type = symbol, .involved = std::move(cells)};
    }
    // Runs the bonus animate state for that many frames, slammed at the last when asked.
    void Animate(int frames, bool slamAtLast = false) {
        Ref<State> animate = game.BonusStates.Find("animate");
        animate->OnStateStart(nullptr);
        for (int frame = 1; frame <= frames; ++frame) {
            testHost.now += 0.1;
            if (slamAtLast && frame == frames) animate->As<rw::Animate>().Slammed = true;
            animate->exec();
        }
        animate->OnStateEnd(nullptr);
    }
    // The main stage back from the bonus, its reels at rest.
    void BackInMain() {
        game.Stage = game.MainStage;
        game.MainUtility->VisibleSymbols.clear();
        for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({6, 6, 6});
    }
    void Release(std::optional<int> region) {
        game.Ext<HeldRelease>().released = region.has_value();
        if (region) testHost.mouse = {100.0 * *region + 45, 145};
    }
};

struct QIM074Test : testing::Test, QIM074 {};

// A letter flies from its cell towards its place and rises once its own fly movie is done; landing again once in place,
// it neither flies nor sounds. A retrigger's bonus symbol spells no letter.
TEST_F(QIM074Test, ALetterFliesToTheCrownAndRises) {
    testHost.bonus.movies = {"FlyMovie1", "CrownLetter_Rising1", "CrownLetter_Shake1", "CrownLetter_Loop1"};
    testHost.bonus.sounds = {"LetterFly", "LetterRise"};
    testHost.SetScene({{"LETTER_FLY_OFFSET/DURATION", "0.2"}});
    InBonus({Letters(L1, {{.reel = 1, .segment = 0}}), Letters(1, {{.reel = 2, .segment = 1}})},
            {{6, 6, 6}, {L1, 6, 6}, {6, 1, 6}, {6, 6, 6}, {6, 6, 6}});
    Animate(5);
    EXPECT_EQ(Crown().GetLetterState(1), Rising);
    EXPECT_EQ(testHost.bonus.movieDrawn["FlyMovie1"].y, 10) << "the flight ends at the letter's place";
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"Bonus.PlaySound LetterFly", "Bonus.PlaySound LetterRise"}));
    for (int frame = 0; frame < 4; ++frame) game.BonusUtility->CommonRender();
    EXPECT_EQ(Crown().GetLetterState(1), Active);
    EXPECT_FALSE(Crown()._animating);

    testHost.log.clear();
    Animate(5);
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains(testing::HasSubstr("FlyMovie"))));
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains("Bonus.PlaySound LetterRise")));
    for (int letter = 2; letter <= CrownLetters; ++letter) EXPECT_EQ(Crown().GetLetterState(letter), Inactive);
}

// Until the crown has the letter in place, every frame of the state asks for both sounds again once they have ended.
TEST_F(QIM074Test, TheLetterSoundsComeBackUntilTheLetterIsInPlace) {
    testHost.bonus.movies = {"FlyMovie1", "CrownLetter_Rising1"};
    testHost.bonus.sounds = {"LetterFly", "LetterRise"};
    InBonus({Letters(L1, {{.reel = 0, .segment = 0}})}, {{L1, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}});
    Ref<State> animate = game.BonusStates.Find("animate");
    animate->OnStateStart(nullptr);
    for (int frame = 0; frame < 4; ++frame) animate->exec();
    ASSERT_EQ(Crown().GetLetterState(1), Rising);
    const auto soundsOfAFrame = [&] {
        game.Stage->StopSound("LetterFly");
        game.Stage->StopSound("LetterRise");
        testHost.log.clear();
        animate->exec();
        return testHost.log.Starting("Bonus.PlaySound");
    };
    const std::vector<std::string> both{"Bonus.PlaySound LetterFly", "Bonus.PlaySound LetterRise"};
    EXPECT_THAT(soundsOfAFrame(), testing::IsSupersetOf(both)) << "landed";
    for (int frame = 0; frame < 4; ++frame) game.BonusUtility->CommonRender();
    ASSERT_EQ(Crown().GetLetterState(1), Active);
    EXPECT_THAT(soundsOfAFrame(), testing::AllOf(testing::Not(testing::Contains(both[0])), testing::Not(testing::Contains(both[1]))))
        << "in place";
}

// Every letter of the act rises, however its flight ends: with its own movie, on a slam, or with the state.
TEST_F(QIM074Test, NoLetterThatLandedIsLost) {
    testHost.bonus.movies = {"FlyMovie1", "FlyMovie2", "FlyMovie3"};
    testHost.bonus.movieFrames = 3;
    const auto landTwo = [this](int a, int b) {
        InBonus({Letters(L1 + a - 1, {{.reel = 0, .segment = 0}}), Letters(L1 + b - 1, {{.reel = 1, .segment = 0}})},
                {{L1 + a - 1, 6, 6}, {L1 + b - 1, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}});
    };
    landTwo(1, 2);
    Animate(1);
    EXPECT_EQ(std::pair(Crown().GetLetterState(1), Crown().GetLetterState(2)), std::pair(int(Rising), int(Rising)))
        << "cut short by the state's end";
    Crown().Reset(game);
    landTwo(2, 3);
    Animate(1, true);
    EXPECT_EQ(std::pair(Crown().GetLetterState(2), Crown().GetLetterState(3)), std::pair(int(Rising), int(Rising))) << "a slam";
}

// One flag draws every flight: the first fly movie to end stops the others, whose letters rise only with the state's end.
TEST_F(QIM074Test, TheFirstFlightToEndStopsEveryFlyMovie) {
    testHost.bonus.movies = {"FlyMovie1", "FlyMovie2"};
    testHost.bonus.movieFrames = 3;
    InBonus({Letters(L1, {{.reel = 0, .segment = 0}}), Letters(L1 + 1, {{.reel = 1, .segment = 0}})},
            {{L1, 6, 6}, {L1 + 1, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}});
    Ref<State> animate = game.BonusStates.Find("animate");
    animate->OnStateStart(nullptr);
    for (int frame = 0; frame < 6; ++frame) animate->exec();
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawMovie FlyMovie1").size(), 3);
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawMovie FlyMovie2").size(), 2) << "not drawn once the first flight ended";
    EXPECT_NE(Crown().GetLetterState(1), Inactive);
    EXPECT_EQ(Crown().GetLetterState(2), Inactive);
    animate->OnStateEnd(nullptr);
    EXPECT_EQ(Crown().GetLetterState(2), Rising);
}

// The fifth letter completes the crown as it rises; its completion movie then loops in place of the letters.
TEST_F(QIM074Test, TheFifthLetterCompletesTheCrown) {
    testHost.bonus.movies = {"CrownBanner_CompleteIntro", "CrownBanner_CompleteLoop", "CrownLetter_Rising5"};
    testHost.bonus.sounds = {"BannerEarnedIntro"};
    for (int letter = 1; letter <= 4; ++letter) Crown().RaiseLetter(letter);
    Crown().CheckCompletion();
    EXPECT_EQ(Crown().IsComplete(), Incomplete);
    InBonus({Letters(L1 + 4, {{.reel = 4, .segment = 2}})}, {{6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, L1 + 4}});
    Animate(1);
    EXPECT_EQ(Crown().IsComplete(), Animating);
    testHost.log.clear();
    int frames = 0;
    while (Crown().IsComplete() == Animating && frames < 10) {
        testHost.log.clear();
        Crown().Render(game);
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "the intro's frames";
    EXPECT_EQ(Crown().IsComplete(), Complete);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.DrawMovie CrownBanner_CompleteLoop")) << "in the intro's last frame";
    for (int frame = 0; frame < 3; ++frame) Crown().Render(game);
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains("Bonus.DrawMovie CrownLetter_Rising5")));
    Crown().BeginAnimating(game);
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains("Bonus.PlaySound BannerEarnedIntro"))) << "once per crown";
}

// The meter counts to the spins awarded and goes on ticking, held full, while the crown banner's intro plays on; the free
// spins start when both are done, and only then the incomplete banner shows.
TEST_F(QIM074Test, TheMeterWaitsForTheCrownBanner) {
    testHost.bonus.movies = {"CrownBanner_Intro"};
    testHost.bonus.sounds = {"FSIncrement"};
    testHost.bonus.movieFrames = 30;
    testHost.totalSpins = 3;
    InBonus({});
    FreeSpinMeterRollup& meter = *game.BonusStates.freeSpinMeterRollup;
    game.BonusUtility->totalFreeSpinsMeter = 0;
    game.BonusUtility->timer = 0;
    std::vector<std::string> states;
    int highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        testHost.now += 0.1;
        states.push_back(meter.exec()->Name);
        highest = std::max(highest, game.BonusUtility->totalFreeSpinsMeter);
        if (frame == 9) testHost.log.clear();
    }
    EXPECT_EQ(highest, 3);
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 3);
    // Frames 11 to 30, two seconds of a full meter: a tick every 0.15 s that the frames of 0.1 s allow.
    EXPECT_EQ(std::count(testHost.log.lines.begin(), testHost.log.lines.end(), "Bonus.PlaySound FSIncrement"), 10);
    EXPECT_EQ(std::find(states.begin(), states.end(), "idle") - states.begin(), 29) << "the frame that ends the intro";
    EXPECT_TRUE(CrownOf(game).RenderBanner);

    // A retrigger of the last free spin that added none keeps its way out of the bonus.
    testHost.bonus.movies.clear();
    game.BonusUtility->justRetriggered = true;
    game.CurrentAct().nextStageKey = "Main";
    testHost.spinsPlayed = 3;
    EXPECT_EQ(meter.exec()->Name, "winCycle");
    EXPECT_EQ(game.CurrentAct().nextStageKey, "Main");
}

// Every swap into the free spins starts a fresh crown, whose incomplete banner waits for the meter's count again.
TEST_F(QIM074Test, ASwapIntoTheBonusStartsAFreshCrown) {
    for (int letter = 1; letter <= 3; ++letter) Crown().RaiseLetter(letter);
    CrownOf(game).RenderBanner = true;
    InBonus({});
    testHost.log.clear();
    (*game.BonusUtility->PrepStage)(*game.BonusUtility, *game.MainStage);
    EXPECT_FALSE(CrownOf(game).RenderBanner);
    for (int letter = 1; letter <= CrownLetters; ++letter) EXPECT_EQ(Crown().GetLetterState(letter), Inactive) << letter;
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"Bonus.RewindMovie CrownBanner_Intro", "Bonus.RewindMovie FlyMovie1",
                                                           "Bonus.RewindMovie FlyMovie5"}));
}

TEST_F(QIM074Test, AFreeSpinThatWinsTheBetAnimates) {
    InBonus({});
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    List<host::Award> awards{Letters(6, {})};
    for (const auto& [win, animates] : {std::pair{99, false}, {100, true}}) {
        game.CurrentAct().win = win;
        EXPECT_EQ(parse.ShouldGoToAnimate(awards), animates) << win;
    }
}

// The complete crown ends the free spins in the pick, from the fifth letter's landing on, unless a retrigger follows or
// the act carries no pick to show.
TEST_F(QIM074Test, TheCrownOpensThePick) {
    InBonus({});
    game.CurrentAct() = PickAct();
    game.CurrentAct().stops = {1, 1, 1, 1, 1};
    game.CurrentAct().nextStageKey = "Main";
    FinishAct& finish = *game.BonusUtility->finishAct;
    EXPECT_NE(finish.HandleTransition("Mathscreen"), "IntoPick") << "an incomplete crown";
    for (int letter = 1; letter <= CrownLetters; ++letter) Crown().RaiseLetter(letter);
    Crown().CheckCompletion();
    EXPECT_EQ(finish.HandleTransition("Retrigger"), "Retrigger");
    game.CurrentAct().nextStageKey = "Main";
    EXPECT_EQ(finish.HandleTransition("Mathscreen"), "IntoPick") << "the completion movie still plays";
    EXPECT_FALSE(game.CurrentAct().nextStageKey);
    game.CurrentAct().optionsList = {2, 3};
    EXPECT_EQ(finish.HandleTransition("BonusComplete"), "BonusComplete") << "no pick to show";
}

// The pick act opens the pick; the touched region shows the won option, the region that had it the touched one's, and the
// reveal dims the five others and keeps the multiplier for the main stage.
TEST_F(QIM074Test, ThePickShowsTheWonMultiplierOnTheTouchedRegion) {
    testHost.slot.movies = {"PickBounce2"};
    testHost.slot.movieFrames = 1;
    InBonus({});
    game.GameResults["Main"].acts.push_back({});
    game.GameResults["Bonus"].acts = {PickAct()};
    game.MainUtility->winMeter = 500;
    game.BonusUtility->winMeter = 2500;
    game.CurrentBonusState = game.TransitionStates.Find(game.BonusUtility->newBet->StartSpin());
    ASSERT_EQ(game.CurrentBonusState->Name, "IntoPick");
    const Ref<State> returnState = game.Make<State>("returnFromBonus");
    returnState->exec = [](State& self) { return Ref<State>(self); };
    game.MainStates.Add(returnState);
    std::vector<std::string> bounceSounds;
    for (int frame = 0; frame < 300 && game.CurrentBonusState->Name != "returnFromBonus"; ++frame) {
        Release(game.CurrentBonusState->Name == "PickLoop" ? std::optional(2) : std::nullopt);
        testHost.now += 0.1;
        host::Frame(game);
    }
    EXPECT_EQ(game.CurrentBonusState->Name, "returnFromBonus");
    EXPECT_EQ(PickProgressionOf(game).IndexToOption, (List<int>{1, 4, 3, 2, 5, 6}));
    EXPECT_EQ(MultiplierOf(game), 10);
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"Slot.DrawString PickAward2 \"X10\" 0 0", "Slot.DrawString PickDim1 \"X2\" 0 0",
                                                           "Slot.DrawString PickDim4 \"X3\" 0 0", "Slot.DrawString PickDim6 \"X1\" 0 0",
                                                           "Slot.PlaySound PickBounce10"}));
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains(testing::HasSubstr("DrawString PickDim2 \"X"))));
}

// Back in the main stage the whole win meter is multiplied, the trigger's win that the bonus carried included: 500 carried,
// 2000 won, X3 rolls up 5000, the win meter and the payout message show 7500, and every award of the bonus symbol is
// multiplied. The host pays the added win: the credits stay as they are.
TEST(QIM074Return, TheMultiplierMultipliesTheWholeWinMeter) {
    for (const std::string platform : {"PROTOTYPE", "SMARTPHONE"}) {
        QIM074 fixture(platform);
        Game& game = fixture.game;
        game.GameResults["Bonus"].acts = {PickAct({3, 3, 3, 3, 3, 3}, {0})};
        game.GameResults["Main"].acts = {
            {.awards = {{.win = 2000, .type = 1, .bonusexplicit = true}, {.win = 500, .type = 1}, {.win = 40, .type = 3}}}};
        game.Stage = game.BonusStage;
        game.MainUtility->winMeter = 500;
        game.BonusUtility->winMeter = 2500;
        EnterPick(game);
        MultiplierOf(game) = 3;
        game.SystemText->Update->ReturnFromBonus();
        fixture.BackInMain();
        game.MainUtility->winMeter = 2500;
        const Money credits = game.MainUtility->credits;
        Ref<State> state = game.MainStates.Find("returnFromBonusWinCycle");
        state->OnStateStart(nullptr);
        EXPECT_EQ(game.MainUtility->winMeter, 7500) << platform;
        EXPECT_EQ(game.BonusUtility->winMeter, 7500) << platform;
        EXPECT_EQ(game.MainUtility->credits, credits) << platform;
        EXPECT_EQ(game.CurrentAct().awards[1].win, 6000);
        EXPECT_EQ(game.CurrentAct().awards[2].win, 1500) << "the trigger's own is the bonus symbol's too";
        EXPECT_EQ(game.CurrentAct().awards[3].win, 40) << "another symbol's";
        EXPECT_TRUE(game.RollupPlayer->IsRollingUp());
        EXPECT_EQ(game.RollupPlayer->GetTargetValue(), 5000);
        if (platform == "SMARTPHONE") {
            EXPECT_THAT(fixture.testHost.log.lines, testing::Contains("Bonus.SetVarValue PAYOUT 75.00"));
        }
        game.RollupPlayer->Slam();
        state->exec();
        EXPECT_EQ(MultiplierOf(game), -1);
        state->OnStateEnd(nullptr);
        EXPECT_EQ(MultiplierOf(game), 0);
        state->OnStateStart(nullptr);
        EXPECT_EQ(game.MainUtility->winMeter, 7500) << "a later visit applies nothing";
    }
}

// A return that the player leaves for another state, as for a bet change, multiplies the win meter all the same, leaving
// the pay to the host; one left for a new spin changes nothing more, since that spin's bet has cleared the win meter.
TEST_F(QIM074Test, AReturnPassedByStillMultipliesTheWinMeter) {
    for (const auto& [next, added] : {std::pair{"paylineSelect", 18000}, std::pair{"wait", 0}, std::pair{"spin", 0}}) {
        SCOPED_TRACE(next);
        game.GameResults["Main"].acts = {{}};
        game.GameResults["Bonus"].acts = {PickAct()};
        game.Stage = game.BonusStage;
        game.BonusUtility->winMeter = 2000;
        EnterPick(game);
        MultiplierOf(game) = 10;
        BackInMain();
        game.MainUtility->winMeter = 2000;
        const Money credits = game.MainUtility->credits;
        game.MainStates.returnFromBonus->OnStateEnd(game.MainStates.Find(next).get());
        EXPECT_EQ(game.MainUtility->winMeter, 2000 + added);
        EXPECT_EQ(game.MainUtility->credits, credits);
        EXPECT_EQ(MultiplierOf(game), 0);
    }
}

// X1 adds nothing, and starts no roll-up.
TEST_F(QIM074Test, AMultiplierOfOneAddsNothing) {
    game.GameResults["Main"].acts = {{}};
    game.GameResults["Bonus"].acts = {PickAct({1, 1, 1, 1, 1, 1})};
    game.BonusUtility->winMeter = 2000;
    game.Stage = game.BonusStage;
    EnterPick(game);
    MultiplierOf(game) = 1;
    BackInMain();
    game.MainUtility->winMeter = 2000;
    Ref<State> state = game.MainStates.Find("returnFromBonusWinCycle");
    state->OnStateStart(nullptr);
    EXPECT_EQ(game.MainUtility->winMeter, 2000);
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    state->exec();
    EXPECT_EQ(MultiplierOf(game), -1);
}

// The family's settings loop every movie; without them the main stage's "BS" alone keeps its loop.
TEST_F(QIM074Test, TheWinCyclePlaysLoopMovies) {
    testHost.main.movies = {"BSLoop", "M1Loop", "M1WinCycle"};
    testHost.bonus.movies = {"BSLoop", "BSWinCycle"};
    game.MainUtility->VisibleSymbols.clear();
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({10, 2, 3});
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "BSLoop");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), "M1Loop");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 3), std::nullopt) << "M2 has no loop movie";
    ActiveSettings(game).animationsLoop = false;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "BSLoop");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), "M1WinCycle");
    InBonus({}, {{10, 2, 3}, {10, 2, 3}, {10, 2, 3}, {10, 2, 3}, {10, 2, 3}});
    EXPECT_EQ(game.BonusStates.winCycle->GetMovieForPosition(1, 1), "BSWinCycle") << "the free spins' BS";
}

// The letters' places come from the layout, the movies loop under their symbols' names at the layout's scale, the layout
// places the meters, and no banner cycles in the free spins.
TEST_F(QIM074Test, TheSettingsAndBannersAreTheFamilys) {
    Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(216.0, 216.0));
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(std::tuple(settings.animationsShouldScale, settings.animationsLoop, settings.animationsLayout),
              std::tuple(false, true, true));
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_FALSE(settings.messageArea.has_value());
    EXPECT_EQ(settings.Ext<CrownSettings>().FlyDestination, (List<Point>{{1001, 10}, {1002, 10}, {1003, 10}, {1004, 10}, {1005, 10}}));
    const BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.MainBanners, (List<Banner>{{"LogoBanner"},
                                                 {"3InitiatesBanner"},
                                                 {"LeftToRight"},
                                                 {"CollectAllBanner"},
                                                 {"FGAwardedBanner", false},
                                                 {"VorpelBanner", false}}));
    EXPECT_TRUE(banners.BonusBanners.empty());
}

// A slam stops the reels that the spin left disabled too, and does nothing else: the anticipation sounds on and the music
// keeps its volume.
struct Slammed {
    int reels = 0;
};

TEST_F(QIM074Test, ASlamStopsEveryReel) {
    game.Reel->Slam->exec = [](ReelSlam& self, SpinRecord&, Column&, Column&, Column&) { ++self.game.Ext<Slammed>().reels; };
    game.MainUtility->VisibleSymbols.clear();
    for (int reel = 1; reel <= 5; ++reel) {
        game.MainUtility->VisibleSymbols.push_back({6, 6, 6});
        game.SpinnerState.push_back(game.Make<SpinRecord>());
    }
    game.SpinnerState[2]->isDisabled = true;
    testHost.main.sounds = {"Anticipation", "Underscore"};
    game.Stage->PlaySound("Anticipation");
    game.MainUtility->UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    game.Stage->SetVoiceVolume(game.MainUtility->UnderscoreVoice, 0.25);
    testHost.log.clear();
    (*game.StandardSpinner->Slam)();
    EXPECT_EQ(game.Ext<Slammed>().reels, 5);
    EXPECT_THAT(testHost.log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace rw::test
