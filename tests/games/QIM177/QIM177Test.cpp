#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "games/QIM177/QIM177.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct QIM177Game : LayerGame {
    Game& game = Boot({{"families/QIM074"}, {"games/QIM177"}});
};

struct QIM177Test : testing::Test, QIM177Game {};

// The bonus symbol loops in the main stage only; every other win plays "<symbol>WinCycle" whatever it pays, and a missing
// movie plays none.
TEST_F(QIM177Test, AWinningCellPlaysItsSymbolsWinCycleMovie) {
    testHost.symbolNames = {"WW", "BS", "M1", "M2"};
    testHost.main.movies = {"BSLoop", "BSWinCycle", "WWWinCycle"};
    testHost.bonus.movies = testHost.main.movies;
    game.GameResults["Main"].acts = {{}};
    game.GameResults["Bonus"].acts = {{}};
    WinCycle& winCycle = *game.MainStates.winCycle;
    const struct {
        bool bonus;
        int symbol;
        std::optional<std::string> movie;
    } cases[] = {{false, 1, "BSLoop"}, {true, 1, "BSWinCycle"}, {false, 0, "WWWinCycle"}, {false, 2, std::nullopt}};
    for (const auto& c : cases) {
        game.Stage = c.bonus ? game.BonusStage : game.MainStage;
        game.Utility().VisibleSymbols.Grow(3).Grow(2) = c.symbol;
        EXPECT_EQ(winCycle.GetMovieForPosition(3, 2), c.movie) << c.bonus << " " << c.symbol;
    }
}

// The base underscore starts at boot when the layout asks for it, and no entry into the main stage starts it.
TEST_F(QIM177Test, TheUnderscoreStartsAtBootAlone) {
    testHost.main.sounds.insert("Underscore");
    game.MainUtility->justBootedUp = false;
    for (const bool set : {false, true}) {
        if (set)
            game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", "TRUE");
        else
            game.LYT.Erase("SOUND.START_BASE_UNDERSCORE_ON_START");
        testHost.log.clear();
        game.Event->Trigger("OnStageStart:Main");
        game.Event->Update();
        EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains("Main.PlaySound Underscore loop"))) << set;
        game.Event->Trigger("JustBootedUp");
        game.Event->Update();
        EXPECT_EQ(std::ranges::count(testHost.log.lines, "Main.PlaySound Underscore loop"), set ? 1 : 0) << set;
    }
}

struct Named {
    std::string name = "Bounce";
};

std::string NameNow(Game& game) {
    return game.Ext<Named>().name;
}

// A looping sound plays again every second from its start, however long its asset, and each play takes the name of that
// moment; the plain sound is cut at its state's end, the enduring one not.
TEST_F(QIM177Test, ALoopingTransitionSoundRepeatsEverySecond) {
    testHost.slot.sounds = {"Bounce", "Final"};
    testHost.slot.soundDurations = {{"Bounce", 2.5}, {"Final", 2.5}};
    for (const bool enduring : {false, true}) {
        const Ref<Component> sound =
            enduring ? game.Transition->EnduringSound(NameNow, true, {}) : game.Transition->Sound(NameNow, true, {}, false);
        sound->Reset();
        testHost.log.clear();
        game.Ext<Named>().name = "Bounce";
        for (int frame = 0; frame <= 35; ++frame) {
            testHost.now = frame / 10.0;
            if (frame == 25) game.Ext<Named>().name = "Final";
            sound->Present(testHost.now, 1);
        }
        EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"),
                    testing::ElementsAre("Slot.PlaySound Bounce", "Slot.PlaySound Bounce", "Slot.PlaySound Bounce", "Slot.PlaySound Final"))
            << enduring;
        if (enduring) {
            EXPECT_FALSE(sound->Destroy) << "an enduring sound plays on";
        } else {
            sound->Destroy();
        }
        EXPECT_EQ(testHost.log.Starting("Slot.StopVoice").size(), enduring ? 0u : 1u) << enduring;
    }
}

// Every crown asset, each movie three frames long, in the bonus stage.
rw::QIM177::Crown& BonusCrown(QIM177Game& fixture) {
    TestHost& host = fixture.testHost;
    for (int letter = 1; letter <= 5; ++letter)
        for (const std::string_view movie : {"CrownLetter_Rising", "CrownLetter_Shake", "CrownLetter_Loop"})
            host.bonus.movies.insert(Cat(movie, letter));
    host.bonus.movies.insert({"CrownBanner_CompleteIntro", "CrownBanner_CompleteLoop"});
    host.bonus.sounds.insert("BannerEarnedIntro");
    host.bonus.movieFrames = 3;
    fixture.game.Stage = fixture.game.BonusStage;
    fixture.game.LYT.Set("LAYERS.Crown", 20);
    return rw::QIM177::CrownOf177(fixture.game);
}

// Two letters rise and shake together; the higher one, drawn first, ends its shake first and clears the animating flag
// within the frame, so the other shows its loop and keeps its state. A slam then lights it at the next frame.
TEST_F(QIM177Test, TheFirstShakeToEndStopsTheOthersAnimation) {
    rw::QIM177::Crown& crown = BonusCrown(*this);
    crown.RaiseLetter(2);
    crown.RaiseLetter(4);
    crown.RaiseLetter(4);
    for (int frame = 0; frame < 6; ++frame) crown.Render(game);
    EXPECT_EQ(crown.GetLetterState(4), rw::QIM177::Active);
    EXPECT_EQ(crown.GetLetterState(2), rw::QIM177::Intro);
    EXPECT_FALSE(crown._animating);
    EXPECT_EQ(testHost.log.lines.back(), "Bonus.DrawMovie CrownLetter_Loop2");
    crown.Slam();
    testHost.log.clear();
    crown.Render(game);
    EXPECT_EQ(crown.GetLetterState(2), rw::QIM177::Active);
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains(testing::HasSubstr("Shake"))));
}

// The completion banner waits until every letter has finished a loop, the last letter's shake counting; its sound plays once.
TEST_F(QIM177Test, TheCompletionBannerWaitsForEveryLoop) {
    rw::QIM177::Crown& crown = BonusCrown(*this);
    for (int letter = 1; letter <= 5; ++letter) crown.RaiseLetter(letter);
    crown.CheckCompletion();
    EXPECT_EQ(crown.IsComplete(), Animating);
    for (int frame = 0; frame < 40; ++frame) crown.Render(game);
    const auto& lines = testHost.log.lines;
    const auto firstBanner = std::ranges::find(lines, "Bonus.DrawMovie CrownBanner_CompleteIntro");
    ASSERT_NE(firstBanner, lines.end());
    EXPECT_EQ(std::find(firstBanner, lines.end(), "Bonus.DrawMovie CrownLetter_Loop1"), lines.end());
    EXPECT_TRUE(crown.AllLettersLoopedAtLeastOnce());
    EXPECT_EQ(std::ranges::count(lines, "Bonus.PlaySound BannerEarnedIntro"), 1);
    EXPECT_EQ(crown.IsComplete(), Complete);
    crown.Reset(game);
    EXPECT_EQ(crown.IsComplete(), Incomplete);
    EXPECT_FALSE(crown.AllLettersLoopedAtLeastOnce());
    // The reset rewinds the letters' movies and the banner, so the next completion plays them whole again.
    const auto introFrames = std::ranges::count(lines, "Bonus.DrawMovie CrownBanner_CompleteIntro");
    testHost.log.clear();
    for (int letter = 1; letter <= 5; ++letter) crown.RaiseLetter(letter);
    crown.CheckCompletion();
    for (int frame = 0; frame < 40; ++frame) crown.Render(game);
    EXPECT_EQ(std::ranges::count(lines, "Bonus.DrawMovie CrownBanner_CompleteIntro"), introFrames);
    EXPECT_EQ(std::ranges::count(lines, "Bonus.DrawMovie CrownLetter_Rising1"), 3);
    EXPECT_EQ(std::ranges::count(lines, "Bonus.PlaySound BannerEarnedIntro"), 1);
}

// The pick act's win is what the multiplier adds: the total is that win over (m - 1) times m, to whole cents, and a picked
// 1 adds nothing, so the total is the free spins' win on the bonus meter.
TEST_F(QIM177Test, ThePickTotalComesFromTheActsWin) {
    game.Stage = game.BonusStage;
    game.BonusUtility->winMeter = 250;
    const struct { int win, picked, multiplier, total; } cases[] = {{900, 3, 10, 1000}, {100, 4, 4, 133}, {0, 5, 1, 250}, {200, 0, 2, 400}};
    for (const auto& c : cases) {
        game.GameResults["Bonus"].acts = {{.win = c.win, .optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {c.picked}}};
        EXPECT_EQ(GetFinalMultiplier(game), c.multiplier) << c.picked;
        EXPECT_EQ(GetFinalTotalWin(game), Money(c.total)) << c.win << " " << c.multiplier;
    }
    // The count's totals are whole cents and end on the final total.
    Component& bounce = game.TransitionStates.Find("PickBounce")->As<TransitionState>().Components[2]->Innermost();
    game.GameResults["Bonus"].acts = {{.win = 100, .optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {4}}};
    std::vector<Money> totals;
    for (int count = 1; count <= 4; ++count) {
        bounce.LoopCount = count - 1;
        totals.push_back(GetCurrentTotalWin(game));
    }
    EXPECT_EQ(totals, (std::vector<Money>{33, 67, 100, 133}));
}

// The bounce's sound follows the count of its movie's loops, up to the picked multiplier and then none.
TEST_F(QIM177Test, TheBounceSoundFollowsTheCount) {
    game.Stage = game.BonusStage;
    Component& bounce = game.TransitionStates.Find("PickBounce")->As<TransitionState>().Components[2]->Innermost();
    const struct {
        int picked, count;
        std::string sound;
    } cases[] = {{3, 1, "PickBounce123"},
                 {3, 3, "PickBounce123"},
                 {3, 4, "PickBounce456"},
                 {3, 6, "PickBounce456"},
                 {3, 7, "PickBounce789"},
                 {3, 9, "PickBounce789"},
                 {3, 10, "PickBounceFinal"},
                 {3, 11, ""},
                 {0, 1, "PickBounce123"},
                 {0, 2, "PickBounceFinal"},
                 {0, 3, ""}};
    for (const auto& c : cases) {
        game.GameResults["Bonus"].acts = {{.optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {c.picked}}};
        bounce.LoopCount = c.count - 1;
        EXPECT_EQ(GetMultiplierSound(game), c.sound) << c.picked << " " << c.count;
    }
}

// The intro shows the free games less the pick game that ends the stored results.
TEST_F(QIM177Test, TheIntroLeavesThePickGameOut) {
    testHost.slot.movies = {"TransitionIntro7"};
    testHost.slot.fonts = {"IntroSpins"};
    game.StoredBonusSpins.resize(8);
    game.StoredBonusSpins[8].acts = {{}};
    StartIntro(8);
    RunUntil(1.5);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie TransitionIntro7"));
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("DrawString IntroSpins \"7\"")));
}

// The math screen hands on the bonus win that held at its start, even when the meter changes under it.
// "BonusComplete" ends when its sound has played for its length, whether its movie ends sooner (here: missing) or later.
TEST_F(QIM177Test, TheBonusCompleteLastsAsLongAsItsSound) {
    testHost.slot.sounds = {"BonusComplete"};
    testHost.slot.soundDurations = {{"BonusComplete", 2}};
    TransitionState& complete = *game.TransitionStates.Slot<TransitionState>("BonusComplete");
    for (const bool longMovie : {false, true}) {
        if (longMovie) {
            testHost.slot.movies.insert("BonusComplete");
            testHost.main.movies.insert("BonusComplete");
            testHost.slot.movieFrames = testHost.main.movieFrames = 1000;
        }
        testHost.now = 10;
        for (Owned<Component>& component : complete.Components) component->Reset();
        for (Owned<Component>& component : complete.Components) component->Present(0, 1);
        testHost.now = 11.9;
        EXPECT_FALSE(complete.StateDoneCondition->Evaluate(&complete, 1.9)) << longMovie;
        testHost.now = 12;
        EXPECT_TRUE(complete.StateDoneCondition->Evaluate(&complete, 2)) << longMovie;
    }
}

TEST_F(QIM177Test, TheMathScreenHandsOnTheWinOfItsStart) {
    game.BonusUtility->winMeter = 700;
    TransitionState& mathscreen = *game.TransitionStates.Slot<TransitionState>("Mathscreen");
    mathscreen.OnStateStart(nullptr);
    game.BonusUtility->winMeter = 50;
    mathscreen.OnStateEnd(nullptr);
    EXPECT_EQ(game.MainUtility->winMeter, Money(700));
    EXPECT_EQ(game.BonusUtility->winMeter, Money(700));
}

// The pick's last state hands the picked multiplier and the total to the main stage, which pays the multiplier's share,
// and empties the crown.
TEST_F(QIM177Test, TheOutroOfThePickHandsOnTheMultiplier) {
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {{.win = 900, .optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {3}}};
    rw::QIM177::Crown& crown = BonusCrown(*this);
    for (int letter = 1; letter <= 5; ++letter) crown.RaiseLetter(letter);
    crown.CheckCompletion();
    game.TransitionStates.Slot<TransitionState>("FromPick")->OnStateStart(nullptr);
    EXPECT_EQ(MultiplierOf(game), 10);
    EXPECT_EQ(StoredWin(game), Money(1000));
    EXPECT_EQ(crown.IsComplete(), Incomplete);
    EXPECT_EQ(crown.GetLetterState(3), rw::QIM177::Inactive);
}

struct SlammedReels {
    int reels = 0;
};

// A slam of the spin stops every reel, disabled ones too, silences the three anticipations and gives the underscore its
// full volume; a slam of the bonus animate state silences the letters' flight and lights the collected letters at once.
TEST_F(QIM177Test, ASlamStopsTheReelsAndLightsTheCollectedLetters) {
    game.Reel->Slam->exec = [](ReelSlam& self, SpinRecord&, Column&, Column&, Column&) { ++self.game.Ext<SlammedReels>().reels; };
    game.MainUtility->VisibleSymbols.clear();
    for (int reel = 1; reel <= 5; ++reel) {
        game.MainUtility->VisibleSymbols.push_back({6, 6, 6});
        game.SpinnerState.push_back(game.Make<SpinRecord>());
    }
    game.SpinnerState[2]->isDisabled = true;
    game.MainUtility->UnderscoreVoice = {7};
    (*game.StandardSpinner->Slam)();
    EXPECT_EQ(game.Ext<SlammedReels>().reels, 5);
    for (const std::string_view sound : {"Anticipation", "Anticipation4", "Anticipation5"})
        EXPECT_THAT(testHost.log.lines, testing::Contains(Cat("Main.StopSound ", sound)));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.SetVoiceVolume 7 1"));

    rw::QIM177::Crown& crown = BonusCrown(*this);
    testHost.bonus.sounds.insert("LetterFly");
    game.BonusStage->PlaySound("LetterFly");
    crown.RaiseLetter(2);
    Animate& animate = *game.BonusStates.animate;
    animate.Slammed = true;
    animate.FinishState("winCycle");
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.StopSound LetterFly"));
    EXPECT_TRUE(crown.IsSlammed());
    crown.Render(game);
    EXPECT_EQ(crown.GetLetterState(2), rw::QIM177::Active);
    EXPECT_EQ(crown.GetLetterState(3), rw::QIM177::Inactive);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

SpinRecord& ReelOf(Play& play, int reel) {
    return *play.game().SpinnerState[reel];
}

// A trigger slows the next reel alone and holds the later ones, its sound named by the reels landed smart; a trigger on the
// last reel slows none, a slammed one starts nothing, and an anticipated reel without a trigger lets the held reels go.
TEST(QIM177Anticipation, OnlyTheNextReelIsAnticipated) {
    const struct {
        int reel, smart;
        bool slammed, anticipated;
        std::string sound;
    } cases[] = {{2, 2, false, false, "Anticipation"},
                 {3, 3, false, false, "Anticipation4"},
                 {4, 4, false, false, "Anticipation5"},
                 {5, 4, false, false, "Anticipation5"},
                 {2, 2, true, false, ""},
                 {3, 2, false, true, ""}};
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM177"));
        ASSERT_TRUE(play.Enter("bonus-complete", "Main:spin"));
        Game& game = play.game();
        const double slow = game.AnticipationHandler->speed = 7;
        for (int reel = 1; reel <= 5; ++reel) {
            ReelOf(play, reel).smartReel = reel <= c.smart;
            ReelOf(play, reel).dontStop = reel > c.reel;
            ReelOf(play, reel).speed = 1;
        }
        SpinRecord& landed = ReelOf(play, c.reel);
        game.AnticipationHandler->antiTrigger.Grow(c.reel) = !c.anticipated;
        landed.slammed = c.slammed;
        if (c.anticipated) landed.speed = slow;
        landed.OnSpinDone();
        const bool triggers = !c.slammed && !c.anticipated;
        EXPECT_EQ(play.Lines({"event AnticipationTriggered"}).size(), triggers ? 1u : 0u) << c.reel;
        EXPECT_EQ(play.Lines({"event AnticipationCancelled"}).size(), c.anticipated ? 1u : 0u) << c.reel;
        if (triggers) {
            EXPECT_EQ(play.Lines({Cat("sound Main.PlaySound \"", c.sound, "\"")}).size(), 1u) << c.reel;
            EXPECT_EQ(c.reel < 5 ? ReelOf(play, c.reel + 1).speed : slow, slow) << c.reel;
        }
        for (int later = c.reel + 1; later <= 5; ++later)
            EXPECT_EQ(ReelOf(play, later).dontStop, triggers ? later > c.reel + 1 : !c.anticipated) << c.reel << " " << later;
    }
}

}  // namespace
}  // namespace rw::test
