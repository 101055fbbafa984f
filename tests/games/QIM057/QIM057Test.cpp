#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct HeldRelease {
    bool released = false;
};

bool ReleasedThisFrame(InputObject& self, int button) {
    return button == MOUSE_LEFT && self.game.Ext<HeldRelease>().released;
}

// Six pick regions 90 wide in a row from x = 100; the bounce movies last ten frames.
struct QIM057 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        for (int region = 1; region <= PickRegions; ++region) {
            const std::string tag = Cat("PICK_REGION_", region);
            testHost.SetScene(
                {{tag + "/X", std::to_string(100 * region)}, {tag + "/Y", "100"}, {tag + "/WIDTH", "90"}, {tag + "/HEIGHT", "90"}});
        }
        testHost.SetScene({{"SRCRECT_ASSET_SIZE/X", "12"}, {"SRCRECT_ASSET_SIZE/WIDTH", "1400"}, {"SRCRECT_ASSET_SIZE/SRCWIDTH", "700"}});
        Game& booted = Boot({{"families/QIM074"}, {"games/QIM057"}});
        for (const std::string_view layer : {"TransitionFromBonus", "TransitionIntoBonus", "Crown"})
            booted.LYT.Set(Cat("LAYERS.", layer), 100);
        booted.Input->GetMouseButtonReleased = ReleasedThisFrame;
        return booted;
    }

    // Plays the pick of this act from the bonus stage's new bet until the return, touching the region while it waits.
    // The multiplier texts of PickTrans, frame by frame.
    std::vector<std::string> beforeBounce;

    std::vector<std::string> PlayPick(host::Act act, int region) {
        testHost.slot.movies = {Cat("PickBounce", region), "PickTrans"};
        testHost.slot.movieFrames = 10;
        testHost.slot.sounds = {"PickLoop"};
        for (int m = 1; m <= 5; ++m) {
            testHost.slot.sounds.insert(Cat("PickBounce", m));
            testHost.slot.soundDurations[Cat("PickBounce", m)] = 0.3;
        }
        testHost.slot.sprites = {Cat("PickReveal", region)};
        game.Stage = game.BonusStage;
        game.GameResults["Main"].acts = {{}};
        game.GameResults["Bonus"].acts = {std::move(act)};
        game.MainUtility->winMeter = 500;
        game.BonusUtility->winMeter = 2500;
        game.CurrentBonusState = game.TransitionStates.Find(game.BonusUtility->newBet->StartSpin());
        const Ref<State> back = game.Make<State>("returnFromBonus");
        back->exec = [](State& self) { return Ref<State>(self); };
        game.MainStates.Add(back);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 400 && game.CurrentBonusState->Name != "returnFromBonus"; ++frame) {
            game.Ext<HeldRelease>().released = game.CurrentBonusState->Name == "PickLoop";
            testHost.mouse = {100.0 * region + 45, 145};
            const bool bouncing = game.CurrentBonusState->Name == "PickBounce", moving = game.CurrentBonusState->Name == "PickTrans";
            testHost.now += 0.1;
            host::Frame(game);
            if (bouncing) shown.push_back(testHost.log.Starting("Slot.DrawString PickMultiplier").back());
            if (moving) beforeBounce.push_back(testHost.log.Starting("Slot.DrawString PickMultiplier").back());
        }
        return shown;
    }
};

struct QIM057Test : testing::Test, QIM057 {};

// The host picks option 3 (X5) and the player touches region 5: the multiplier reads X1 through the first pass of the
// bounce and one more from 0.642 of each later pass, its sound follows it, and the reveal hands X5 on.
TEST_F(QIM057Test, TheMultiplierCountsUpOnTheTouchedRegion) {
    const std::vector<std::string> shown = PlayPick({.optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {2}}, 5);
    EXPECT_EQ(game.CurrentBonusState->Name, "returnFromBonus");
    std::vector<std::string> steps;
    for (const std::string& line : shown)
        if (steps.empty() || steps.back() != line) steps.push_back(line);
    EXPECT_THAT(steps, testing::ElementsAre(testing::HasSubstr("\"X1\""), testing::HasSubstr("\"X2\""), testing::HasSubstr("\"X3\""),
                                            testing::HasSubstr("\"X4\""), testing::HasSubstr("\"X5\"")));
    EXPECT_EQ(std::ranges::count(shown, steps.front()), 16) << "the ten frames of the first pass and six of the second";
    // The transition's "X1" stands while its movie is past 0.4 of its pass, and not before.
    ASSERT_FALSE(beforeBounce.empty());
    EXPECT_THAT(beforeBounce.front(), testing::HasSubstr("PickMultiplier \"\""));
    EXPECT_THAT(beforeBounce, testing::Contains(testing::HasSubstr("PickMultiplier \"X1\"")));
    EXPECT_EQ(PickProgressionOf(game).IndexToOption, (List<int>{1, 2, 5, 4, 3, 6}));
    EXPECT_EQ(MultiplierOf(game), 5);
    const auto& lines = testHost.log.lines;
    for (int m = 1; m <= 5; ++m) EXPECT_THAT(lines, testing::Contains(testing::StartsWith(Cat("Slot.PlaySound PickBounce", m)))) << m;
    EXPECT_THAT(lines, testing::IsSupersetOf({"Slot.PlaySound PickLoop loop", "Slot.StopSound PickLoop",
                                              "Slot.DrawString PickMultiplier \"X1\" 0 0", "Slot.DrawString PickTotalWin \"100.00\" 0 0"}));
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Slot.DrawSprite PickReveal5 ")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("DrawString PickDim5 \"X"))));
}

// Picked X1: one pass, X1 throughout, and X1 handed on.
TEST_F(QIM057Test, APickedOneEndsAfterOnePass) {
    const std::vector<std::string> shown = PlayPick({.optionsList = {1, 3, 5, 10, 4, 2}, .pickedList = {0}}, 2);
    EXPECT_EQ(shown.size(), 10u);
    for (const std::string& line : shown) EXPECT_THAT(line, testing::HasSubstr("\"X1\""));
    EXPECT_EQ(MultiplierOf(game), 1);
}

// The intro counts the real free games, and stops the trigger's win sound while the main stage shows it.
TEST_F(QIM057Test, TheIntroCountsTheFreeGamesAndStopsTheWinSound) {
    game.StoredBonusSpins.resize(8);
    game.StoredBonusSpins[8].acts = {{}};
    StartIntro(10);
    RunUntil(1.8);
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("DrawString IntroSpins \"7\"")));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.StopSound BS"));
}

// The math screen's total fades in from 1.5 s to 2 s and out from 4.5 s to 5 s, a second later than the family's.
TEST_F(QIM057Test, TheMathScreenShowsTheTotalUntilFourAndAHalfSeconds) {
    testHost.slot.fonts.insert("TotalBonusWin");
    EXPECT_THAT(TextAlphas("Mathscreen", {1.75, 4.0, 4.75, 5.0}),
                testing::ElementsAre("TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 0.50", "TotalBonusWin 0.00"));
}

// The background art of both stages is the layout's; a source size that it leaves out stays the template's.
TEST_F(QIM057Test, TheBackgroundIsPlacedByTheLayout) {
    for (const char* stage : {"Main", "Bonus"}) {
        EXPECT_EQ(game.Settings2->backgroundDimensions.at(stage).Width, 1400) << stage;
        EXPECT_EQ(game.Settings2->backgroundDimensions.at(stage).SrcImageWidth, 700) << stage;
        EXPECT_EQ(game.Settings2->backgroundDimensions.at(stage).SrcImageHeight, 768) << "the template's, left out";
        EXPECT_EQ(game.Settings2->backgroundOffsets->at(stage).x, 12) << stage;
    }
}

// An anticipation still sounding stops with the spin; one that has ended is left alone.
TEST_F(QIM057Test, TheSpinEndStopsTheAnticipation) {
    testHost.main.sounds = {"Anticipation"};
    game.Stage = game.MainStage;
    for (const bool playing : {true, false}) {
        testHost.log.clear();
        if (playing) game.Stage->PlaySound("Anticipation", std::nullopt);
        game.MainStates.spin->OnStateEnd(nullptr);
        EXPECT_EQ(std::ranges::count(testHost.log.lines, "Main.StopSound Anticipation"), playing ? 1 : 0) << playing;
    }
}

// Under a transition every animated cell draws on the animation layer; otherwise a losing one draws beneath it. Cells
// outside the animate matrix draw nothing.
TEST_F(QIM057Test, UnderATransitionEveryAnimatedSymbolStaysOnTop) {
    testHost.main.movies = {"F6Loop"};
    game.Stage = game.MainStage;
    StageUtility& utility = *game.MainUtility;
    utility.VisibleSymbols.clear();
    for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back({6, 6, 6});
    utility.BuildSymbolAttr();
    utility.ClearAnimateMatrix();
    utility.AnimateMatrix.Grow(1).Grow(1) = true;
    game.LYT.Set("LAYERS.SymbolAnimation", 40);
    game.LYT.Set("LAYERS.SymbolStatic", 10);
    WinCycle& cycle = *game.MainStates.winCycle;
    std::vector<int> layers;
    cycle.DrawSymbolMovieAtPosition.Wrap([](Previous<&WinCycle::DrawSymbolMovieAtPosition>, WinCycle& self, int, int, std::string_view,
                                            std::optional<int> layer) { self.game.Print("{}", layer.value_or(-1)); });
    for (const bool transition : {false, true}) {
        game.TransitionPlaying = transition;
        testHost.printed.clear();
        cycle.DoContinuousAnimation(nullptr);
        EXPECT_EQ(testHost.printed, (std::vector<std::string>{transition ? "40" : "10"})) << transition;
    }
    // The reduced presentation animates no winning cell outside the matrix.
    game.LITE = true;
    utility.SymbolAttr()[2][2].win = true;
    testHost.printed.clear();
    cycle.DoContinuousAnimation(nullptr);
    EXPECT_EQ(testHost.printed, (std::vector<std::string>{"40"}));
}

}  // namespace
}  // namespace rw::test
