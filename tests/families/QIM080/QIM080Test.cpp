#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM080/QIM080.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// Touches the middle of a cell of the stage in play, both from 1.
void TapCell(Play& play, int reel, int segment) {
    const Settings& settings = *play.game().Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    play.Tap({cell.x + settings.symbolWidth / 2, cell.y + settings.symbolHeight / 2});
}

// Plays the gaffe's round to rest, picking the middle cell whenever a pick waits; a bonus rests in the return's win cycle
// once it has rolled up.
bool PlayRound(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    int returning = 0;
    for (int frame = 0; frame < 30000; ++frame) {
        const std::string state = play.session.StateName();
        if (state == "Main:PickLoop" || state == "Bonus:BonusPickLoop") TapCell(play, 3, 2);
        returning = state == "Main:returnFromBonusWinCycle" ? returning + 1 : 0;
        const bool returned = returning > 3 && !play.game().RollupPlayer->IsRollingUp();
        if (frame > 3 && (returned || play.session.AtRest() || play.session.SettledInWinCycle())) return true;
        play.session.Step();
    }
    ADD_FAILURE() << "still in " << play.session.StateName();
    return false;
}

bool Entered(const Play& play, std::string_view state) {
    return !play.Lines({Cat("state ", state)}).empty();
}

bool Drawn(const Play& play, std::string_view movie) {
    return !play.Lines({Cat("movie \"", movie, "\"")}).empty();
}

struct QIM080Play : testing::Test {
    Play play{PackConfig("family-QIM080")};
    Game& game = play.game();

    Money HostCredits() { return play.session.host.GetCredits(); }
};

// The award before the retrigger and the one after it are both paid, once, after the return: the credits meter ends where
// the host's credits are. The retrigger's pop-up leads to the pick on the middle reels and the in-bonus intro.
TEST_F(QIM080Play, TheMultiplierAwardsOfABonusAreAddedUpAcrossItsRetriggersAndPaidAfterTheReturn) {
    ASSERT_TRUE(PlayRound(play, "multiplier-retrigger"));
    for (const std::string_view state :
         {"Main:PickLoop", "Bonus:BonusPickLoop", "Bonus:BonusPickOutro", "Bonus:TransitionBonusIntro", "Main:returnFromBonusWinCycle"})
        EXPECT_TRUE(Entered(play, state)) << state;
    EXPECT_EQ(BonusMultAward(game), Money(50000));
    EXPECT_TRUE(Drawn(play, "BonusToMathscreen10x"));
    EXPECT_TRUE(Drawn(play, "TransitionIntroM3"));
    EXPECT_EQ(game.MainUtility->credits, HostCredits());
    EXPECT_EQ(PostBonusRollupOf(game), false);
}

// A bonus entered from the main stage starts with no award; ten free spins are the collection's limit, fifteen pass it.
TEST_F(QIM080Play, ANewBonusStartsWithoutTheLastOnesAwardAndItsPostIntroFollowsTheLimit) {
    ASSERT_TRUE(PlayRound(play, "multiplier"));
    EXPECT_TRUE(Drawn(play, "PostTransitionIntro7Add"));
    EXPECT_FALSE(Drawn(play, "PostTransitionIntro10x"));
    EXPECT_EQ(game.MainUtility->credits, HostCredits());
    play.trace.clear();
    ASSERT_TRUE(PlayRound(play, "fifteen-spins"));
    EXPECT_TRUE(Drawn(play, "PostTransitionIntro10x"));
    EXPECT_EQ(BonusMultAward(game), Money(0));
    EXPECT_FALSE(HasMultiplierAward(game));
    EXPECT_EQ(game.MainUtility->credits, HostCredits());
}

// Coming back to the return's win cycle from the pay table or a level-up pop-up pays nothing again and starts no roll-up.
TEST_F(QIM080Play, ComingBackToTheReturnFromASideStatePaysTheAwardNoMore) {
    ASSERT_TRUE(PlayRound(play, "multiplier"));
    ASSERT_EQ(game.MainUtility->credits, HostCredits());
    const Money winMeter = game.MainUtility->winMeter;
    State& winCycle = *game.MainStates.returnFromBonusWinCycle;
    for (const std::string_view side : {"paytable", "levelUp"}) {
        const Ref<State> sideState = game.Make<State>(side);
        winCycle.OnStateStart(sideState.get());
        EXPECT_EQ(game.MainUtility->credits, HostCredits()) << side;
        EXPECT_EQ(game.MainUtility->winMeter, winMeter) << side;
        EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << side;
        EXPECT_EQ(PostBonusRollupOf(game), false) << side;
    }
}

// A bonus that wins no more than the bet ends without a mathscreen, and its award is paid all the same.
TEST_F(QIM080Play, AnAwardAfterASmallBonusIsPaidWithoutAMathscreen) {
    ASSERT_TRUE(PlayRound(play, "multiplier-small"));
    EXPECT_TRUE(Drawn(play, "BonusComplete"));
    EXPECT_FALSE(Drawn(play, "BonusToMathscreen10x"));
    EXPECT_EQ(game.MainUtility->credits, HostCredits());
}

TEST_F(QIM080Play, OnlyAThreeReelStackOfTheWildPlaysTheThreeReelMovie) {
    ASSERT_TRUE(PlayRound(play, "wild-stack"));
    EXPECT_TRUE(Drawn(play, "WWThreeReel"));
    play.trace.clear();
    ASSERT_TRUE(PlayRound(play, "wild-stack-wide"));
    EXPECT_TRUE(Drawn(play, "WW_4Reels"));
    EXPECT_FALSE(Drawn(play, "WWThreeReel"));
    play.trace.clear();
    ASSERT_TRUE(PlayRound(play, "stack-other"));
    EXPECT_TRUE(Drawn(play, "M1_3Reels"));
    EXPECT_FALSE(Drawn(play, "WWThreeReel"));
}

// A touch on the first or the last reel, or outside the reels, leaves the pick waiting; the middle reels pick.
TEST_F(QIM080Play, ThePickAfterARetriggerTakesOnlyTheMiddleReels) {
    play.Start("multiplier-retrigger");
    for (int frame = 0; frame < 30000 && play.session.StateName() != "Bonus:BonusPickLoop"; ++frame) {
        if (play.session.StateName() == "Main:PickLoop") TapCell(play, 3, 2);
        play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), "Bonus:BonusPickLoop");
    TapCell(play, 1, 2);
    TapCell(play, 5, 2);
    play.Tap({5, 5});
    EXPECT_EQ(play.session.StateName(), "Bonus:BonusPickLoop");
    TapCell(play, 4, 3);
    EXPECT_NE(play.session.StateName(), "Bonus:BonusPickLoop");
    const PBMajor& major = PBMajorOf(game);
    ASSERT_TRUE(major.pickPosition);
    EXPECT_EQ(major.pickPosition->r, 4);
    EXPECT_EQ(major.pickPosition->s, 3);
    EXPECT_EQ(major.pickSymbol, "M3");
}

// In the free spins an act whose one award is a bonus-symbol record is not presented, unless it pays or retriggers.
TEST_F(QIM080Play, ABonusSymbolRecordAloneIsPresentedOnlyWhenItPaysOrRetriggers) {
    play.Start("multiplier");
    for (int frame = 0; frame < 30000 && play.session.StateName() != "Bonus:spin"; ++frame) {
        if (play.session.StateName() == "Main:PickLoop") TapCell(play, 3, 2);
        play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), "Bonus:spin");
    const host::Act saved = game.CurrentAct();
    Spin& spin = *game.BonusStates.spin;
    const int bonus = 1;
    struct Case {
        Money win;
        std::optional<std::string> next;
        bool presented;
    };
    for (const Case& c : {Case{0, std::nullopt, false}, Case{500, std::nullopt, true}, Case{0, "Bonus", true}}) {
        host::Act& act = game.CurrentAct();
        act.awards = {host::Award{.win = c.win, .type = bonus}};
        act.nextStageKey = c.next;
        EXPECT_EQ(spin.HasAwards(), c.presented) << c.win.ToText();
    }
    game.CurrentAct().awards.push_back(host::Award{.type = 3});
    EXPECT_TRUE(spin.HasAwards());
    game.CurrentAct() = saved;
}

// A trigger in the main stage rings the bell; a retrigger in the free spins never does.
TEST_F(QIM080Play, OnlyAMainStageTriggerRingsTheBell) {
    play.Start("multiplier");
    bool rang = false;
    for (int frame = 0; frame < 30000 && play.session.StateName() != "Bonus:spin"; ++frame) {
        if (play.session.StateName() == "Main:PickLoop") TapCell(play, 3, 2);
        rang = rang || play.session.StateName() == "Main:bell";
        play.session.Step();
    }
    EXPECT_TRUE(rang);
    ASSERT_EQ(play.session.StateName(), "Bonus:spin");
    host::Act& act = game.CurrentAct();
    const std::optional<std::string> key = act.nextStageKey;
    act.nextStageKey = "Bonus";
    EXPECT_FALSE(game.BonusUtility->parseAwards->ShouldGoToBell(act.awards));
    act.nextStageKey = key;
}

// The social publisher keeps a free spin's experience for its presented share, from the bar's value before the act.
TEST(QIM080Experience, TheBonusActKeepsTheExperienceOfItsPresentedShare) {
    Play play(PackConfig("family-QIM080"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("multiplier");
    for (int frame = 0; frame < 30000 && play.session.StateName() != "Bonus:spin"; ++frame) {
        if (play.session.StateName() == "Main:PickLoop") TapCell(play, 3, 2);
        play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), "Bonus:spin");
    ASSERT_TRUE(game.MetaGame && game.MetaGame->Game && game.MetaGame->Player);
    const Money before = game.MetaGame->Game->PreviousXP().value_or(0), playerBefore = game.MetaGame->Player->PreviousXP().value_or(0);
    host::Act& act = game.CurrentAct();
    act.win = 1000;
    act.awards = {host::Award{.win = 750, .type = 6}, host::Award{.win = 250, .type = -1}};
    act.gameXP = before + 400;
    act.playerXP = playerBefore + 800;
    game.MainStates.spin->ModifyAwardList(act.awards);
    EXPECT_EQ(*act.gameXP, before + 300);
    EXPECT_EQ(*act.playerXP, playerBefore + 600);
    EXPECT_EQ(act.win, Money(750));
    EXPECT_EQ(*game.FindCurrentAct("Main")->gameXP, before + 400);
}

// The bonus reels stand where the layout's bonus origin puts them; the main reels where its main origin does.
TEST_F(QIM080Play, EachStagesSettingsPlaceItsOwnReels) {
    PublishSettings(game, "Bonus");
    EXPECT_EQ(game.Settings2->Cell(1, 1).y, 95);
    PublishSettings(game, "Main");
    EXPECT_EQ(game.Settings2->Cell(1, 1).y, 85);
    EXPECT_EQ(game.Settings2->symbolAnimationWidth, 256);
    EXPECT_FALSE(game.Settings2->animationsShouldScale);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// The real-money publisher reports the game busy while the award rolls up after the return, and no longer once it is done.
TEST(QIM080Busy, TheGameIsBusyWhileTheAwardRollsUpAfterTheReturn) {
    Play play(PackConfig("family-QIM080"), "SMARTPHONE/TALVO");
    Game& game = play.game();
    play.Start("multiplier");
    bool busyWhileRolling = false;
    for (int frame = 0; frame < 30000 && !busyWhileRolling; ++frame) {
        const std::string state = play.session.StateName();
        if (state == "Main:PickLoop") TapCell(play, 3, 2);
        if (state == "Main:returnFromBonusWinCycle" && game.RollupPlayer->IsRollingUp())
            busyWhileRolling = PostBonusRollupOf(game) == true && game.Platform->Input->Ext<PublisherInput>().BusyCheck();
        play.session.Step();
    }
    EXPECT_TRUE(busyWhileRolling);
    for (int frame = 0; frame < 3000 && game.RollupPlayer->IsRollingUp(); ++frame) play.session.Step();
    EXPECT_EQ(PostBonusRollupOf(game), false);
    EXPECT_FALSE(game.Platform->Input->Ext<PublisherInput>().BusyCheck());
}

}  // namespace
}  // namespace rw::test
