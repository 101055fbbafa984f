#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct HeldRelease {
    bool released = false;
};

bool ReleasedThisFrame(InputObject& self, int button) {
    return button == MOUSE_LEFT && self.game.Ext<HeldRelease>().released;
}

// Six pick regions 90 wide in a row from x = 100.
struct QIM021 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        for (int region = 1; region <= PickRegions; ++region) {
            const std::string tag = Cat("PICK_REGION_", region);
            testHost.SetScene(
                {{tag + "/X", std::to_string(100 * region)}, {tag + "/Y", "100"}, {tag + "/WIDTH", "90"}, {tag + "/HEIGHT", "90"}});
        }
        Game& booted = Boot({{"families/QIM009"}, {"games/QIM021"}});
        for (const std::string_view layer : {"TransitionFromBonus", "TransitionIntoBonus"}) booted.LYT.Set(Cat("LAYERS.", layer), 100);
        booted.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 1);
        booted.LYT.Set("ROLLUP.CELEBRATION.CAP", 100);
        booted.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
        booted.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
        booted.Input->GetMouseButtonReleased = ReleasedThisFrame;
        return booted;
    }

    // Plays the pick of an X3 act (option 2) from the bonus stage's new bet until the return, touching region 5; gives the
    // states in the order entered.
    std::vector<std::string> PlayPick() {
        testHost.slot.movies = {"PickBounce5", "PickOutro"};
        testHost.slot.movieFrames = 5;
        testHost.slot.sounds = {"Underscore", "PickOutro", "PickReveal", "CrownBounce"};
        testHost.slot.soundDurations["PickOutro"] = 5;
        game.Stage = game.BonusStage;
        game.GameResults["Main"].acts = {{}};
        game.GameResults["Bonus"].acts = {{.optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {1}}};
        game.MainUtility->winMeter = 500;
        game.BonusUtility->winMeter = 2500;
        game.CurrentBonusState = game.TransitionStates.Find(game.BonusUtility->newBet->StartSpin());
        const Ref<State> back = game.Make<State>("returnFromBonus");
        back->exec = [](State& self) { return Ref<State>(self); };
        game.MainStates.Add(back);
        std::vector<std::string> states{game.CurrentBonusState->Name};
        for (int frame = 0; frame < 600 && game.CurrentBonusState->Name != "returnFromBonus"; ++frame) {
            game.Ext<HeldRelease>().released = game.CurrentBonusState->Name == "PickLoop";
            testHost.mouse = {545, 145};
            testHost.now += 0.1;
            host::Frame(game);
            if (states.back() != game.CurrentBonusState->Name) states.push_back(game.CurrentBonusState->Name);
        }
        // The outro plays on in the main stage after its swap.
        RunUntil(testHost.now + 1.0);
        return states;
    }
};

struct QIM021Test : testing::Test, QIM021 {};

// The game's bounce, reveal and outro stand in the family's chain, and the family's roll-up pays (m - 1) times the
// free-spins win; the reveal sounds as it starts and the outro's sound ends with the outro.
TEST_F(QIM021Test, TheGamesStatesStandInTheFamilysChain) {
    EXPECT_THAT(PlayPick(), testing::ElementsAre("IntoPick", "PickLoop", "PickTrans", "PickBounce", "PickReveal", "RollupTransition",
                                                 "PickRollup", "FromPick", "returnFromBonus"));
    EXPECT_EQ(game.BonusUtility->winMeter, 2500 + 2 * 2000);
    const auto& lines = testHost.log.lines;
    EXPECT_THAT(lines, testing::IsSupersetOf({"Slot.PlaySound PickReveal", "Slot.DrawString PickAward5 \"3X\" 0 0",
                                              "Slot.DrawString PickAward2 \"4X\" 0 0"}));
    const auto outro = std::ranges::find(lines, "Slot.PlaySound PickOutro");
    EXPECT_NE(std::find_if(outro, lines.end(), [](const std::string& line) { return line.starts_with("Slot.StopVoice"); }), lines.end())
        << "the outro's sound, longer than its movie, is cut off";
    EXPECT_EQ(std::ranges::count(lines, "Slot.PlaySound CrownBounce"), 1) << "one bounce sound, not the family's two";
}

// The pick loop's start plays the family's single "Underscore" and then the looping one, which the roll-up stops; the
// single play is left to run out.
TEST_F(QIM021Test, ThePickMusicLoopsAfterTheFamilysSinglePlay) {
    PlayPick();
    const auto& lines = testHost.log.lines;
    const auto first = std::ranges::find(lines, "Slot.PlaySound Underscore");
    ASSERT_NE(first, lines.end());
    EXPECT_THAT(std::vector(first, first + 2), testing::ElementsAre("Slot.PlaySound Underscore", "Slot.PlaySound Underscore loop"));
    EXPECT_EQ(std::ranges::count(lines, "Slot.PlaySound Underscore loop"), 1);
    EXPECT_THAT(lines, testing::Not(testing::Contains("Slot.StopVoice 1")));
    EXPECT_THAT(lines, testing::Contains("Slot.StopVoice 2"));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
}

// "BS" stops when the main stage's animate state ends, and plays on in the free spins.
TEST_F(QIM021Test, TheMainAnimationEndStopsTheBonusSymbolSound) {
    for (const bool bonus : {false, true}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols.clear();
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back({6, 6, 6});
        testHost.log.clear();
        game.States().Find("animate")->OnStateEnd(nullptr);
        EXPECT_EQ(std::ranges::count(testHost.log.lines, Cat(bonus ? "Bonus" : "Main", ".StopSound BS")), bonus ? 0 : 1) << bonus;
    }
}

// The math screen's total fades in over the first half second of its second step and stays full to that step's end after
// two passes of its 2.5 s movie, its fade-out being due only at 5.5 s.
TEST(QIM021Mathscreen, TheTotalStaysFullToTheEndOfItsStep) {
    Play play(PackConfig("game-QIM021"));
    play.Start("mathscreen");
    PlayRoundPicking(play);
    const std::vector<std::string> totals = play.Lines({"string \"TotalBonusWin\""});
    ASSERT_GT(totals.size(), 60u);
    EXPECT_THAT(totals.front(), testing::Not(testing::HasSubstr(" 1,1,1,1 ")));
    for (size_t line = totals.size() - 30; line < totals.size(); ++line) EXPECT_THAT(totals[line], testing::HasSubstr(" 1,1,1,1 "));
}

// The meter's gate opens the pick on a free game's act that carries one, with the free-spins win taken, so the roll-up
// pays four times it and the credits end as the host's; on an act without a pick the bonus ends as it would.
TEST(QIM021Gate, TheMeterOpensThePickWithTheFreeSpinsWin) {
    Play play(PackConfig("game-QIM021"));
    Game& game = play.game();
    play.Start("meter-gate");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:IntoPick"));
    const Money won = game.BonusUtility->winMeter - game.MainUtility->winMeter;
    EXPECT_GT(won, 0);
    EXPECT_EQ(BonusWin(game), won);
    const Money before = game.BonusUtility->winMeter;
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:FromPick"));
    EXPECT_EQ(game.BonusUtility->winMeter, before + won * Money(4));
    PlayRoundPicking(play);
    ASSERT_TRUE(play.session.AtRest());
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());

    Play missed(PackConfig("game-QIM021"));
    missed.Start("meter-no-pick");
    PlayRoundPicking(missed);
    EXPECT_THAT(missed.States(), testing::Not(testing::Contains("Bonus:IntoPick")));
    ASSERT_TRUE(missed.session.AtRest());
    EXPECT_EQ(missed.game().MainUtility->credits, missed.session.host.GetCredits());
}

}  // namespace
}  // namespace rw::test
