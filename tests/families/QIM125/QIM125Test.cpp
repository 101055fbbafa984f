#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM125/Platform/Mobile/PickLevelUp.h"
#include "families/QIM125/QIM125.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using namespace rw::QIM125;

std::string StateOfTransition(Game& game, std::string_view name) {
    return Cat("state Bonus:", game.TransitionStates.Find(name)->Name);
}

// Whether the states come in this order, others between them allowed.
bool InOrder(const std::vector<std::string>& states, std::initializer_list<std::string_view> wanted) {
    auto at = states.begin();
    for (const std::string_view state : wanted) {
        at = std::find(at, states.end(), state);
        if (at == states.end()) return false;
        ++at;
    }
    return true;
}

// Plays the round, touching the first choice that the board offers on every other frame and pressing spin where nothing is
// offered and a state of the free spins lingers; true once the game is back in the main stage and settled.
bool PlayRoundPickingThroughReturn(Play& play) {
    Game& game = play.game();
    dev::Session& session = play.session;
    bool returned = false;
    for (int frame = 0; frame < 80000; ++frame) {
        returned = returned || session.StateName() == "Main:returnFromBonus";
        const bool settled =
            session.SettledInWinCycle() || (session.StateName() == "Main:returnFromBonusWinCycle" && !game.RollupPlayer->IsRollingUp());
        if (frame > 3 && (session.AtRest() || (returned && settled))) return true;
        const std::vector<Area> offered = game.PickTargets();
        if (!offered.empty()) session.host.MoveMouse({offered[0].x + offered[0].width / 2, offered[0].y + offered[0].height / 2});
        offered.empty() || frame % 2 ? session.host.ReleaseButton(MOUSE_LEFT) : session.host.PressButton(MOUSE_LEFT);
        session.host.ReleaseKey(dev::KeySpace);
        if (!returned && offered.empty() && session.host.Time() - session.StateSince() > 3) play.Press();
        session.Step();
    }
    ADD_FAILURE() << "unsettled in " << session.StateName();
    return false;
}

// Plays the gaffe's round, touching the first choice that the board offers, until the state is current; false when it never
// comes.
bool PickUntil(Play& play, std::string_view gaffe, std::string_view state) {
    dev::Session& session = play.session;
    play.Start(gaffe);
    for (int frame = 0; frame < 80000; ++frame) {
        if (session.StateName() == state) return true;
        const std::vector<Area> offered = play.game().PickTargets();
        if (!offered.empty()) {
            play.Tap({offered[0].x + offered[0].width / 2, offered[0].y + offered[0].height / 2});
            continue;
        }
        if (session.host.Time() - session.StateSince() > 3) play.Press();
        session.Step();
        session.host.ReleaseKey(dev::KeySpace);
    }
    return false;
}

void ExpectPaidAsTheHost(Play& play) {
    const dev::SpinRecord& spin = play.session.host.spins().back();
    Money paid = spin.main.win;
    for (const host::StageResult& free : play.session.host.BonusResults()) paid += free.win;
    EXPECT_EQ(play.game().MainUtility->winMeter, paid);
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// The whole road on each platform: the pick after the free spins, its states in order, the multipliers of 2 and 3 making the
// total 6, the math screen, and every cent the host paid on the meters.
TEST(QIM125, APickWithMultipliersPlaysThroughItsStatesAndPaysAsTheHost) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("family-QIM125"), platform);
        Game& game = play.game();
        play.Start("pick-multipliers");
        ASSERT_TRUE(PlayRoundPickingThroughReturn(play)) << platform;
        EXPECT_TRUE(InOrder(play.States(), {"Bonus:pickIntro", "Bonus:pickLoop", "Bonus:pickRollup", "Bonus:pickReveal",
                                            StateOfTransition(game, "FeatureMathscreen").substr(6), "Main:returnFromBonus"}))
            << platform;
        const PickRecord& pick = PickOf(game);
        EXPECT_EQ(pick.totalMultiplier, 6) << platform;
        EXPECT_EQ(pick.totalWin, Money(15) * game.MainStage->GetBet()) << platform;
        // The pick's roll-ups have their own sounds.
        EXPECT_GT(play.FrameOf("PlaySound \"PBRollup\""), play.FrameOf("state Bonus:pickLoop")) << platform;
        // The pick paid as the host reckons it, so the reveal had nothing to settle.
        EXPECT_EQ(play.FrameOf("the pick paid"), -1) << platform;
        ExpectPaidAsTheHost(play);
        // The math screen's total is the win meter at the pick start plus the host's pick award.
        const CollectToPickStage& stage = CollectToPickOf(game);
        EXPECT_EQ(game.MainUtility->winMeter, stage.freeSpinsWin + stage.pickWin) << platform;
    }
}

// Credits alone: no multiplier roll-up, and the k-th touch reveals the k-th option that the host picked, whichever choice
// it lands on.
TEST(QIM125, WithoutMultipliersTheBoardGoesStraightToTheRevealWithTheHostsPicks) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(PlayRoundPickingThroughReturn(play));
    EXPECT_FALSE(InOrder(play.States(), {"Bonus:pickRollup"}));
    std::vector<double> picked;
    for (const PickChoice& choice : PickOf(game).choices)
        if (choice.picked) picked.push_back(choice.data->fValue);
    // Options 3, 0, 6 and 1 of the gaffe: 10, 1, 5 and 2, on the first four choices that the board offered.
    EXPECT_THAT(picked, ElementsAre(10, 1, 5, 2));
    // The rest of the options fill the untouched choices, each shown as often as it stands in the list.
    std::multiset<double> filled;
    for (const PickChoice& choice : PickOf(game).choices)
        if (!choice.picked) filled.insert(choice.data->fValue);
    EXPECT_EQ(filled, (std::multiset<double>{1, 1, 2, 2, 2, 5, 5, 5, 10, 10, 1}));
    ExpectPaidAsTheHost(play);
}

// A host whose lists fall short: the touches that the lists give no option show x0 and pay nothing, so the meters never
// show more than the host pays; the fill-in shows the options left and leaves the other choices covered.
TEST(QIM125, ShortHostListsEndThePickOnTheHostsWin) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    play.Start("pick-short");
    ASSERT_TRUE(PlayRoundPickingThroughReturn(play));
    const PickRecord& pick = PickOf(game);
    int shown = 0;
    for (const PickChoice& choice : pick.choices) shown += choice.data.has_value();
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(pick.numPicksRemaining, 0);
    EXPECT_EQ(pick.totalMultiplier, 3);
    EXPECT_EQ(pick.totalWin, Money());
    for (const int touch : {2, 3, 4}) EXPECT_EQ(pick.choices[touch].data->fValue, 0) << touch;
    // Nothing shown had to be taken back when the pick settled on the host's win.
    EXPECT_EQ(play.FrameOf("the pick paid"), -1);
    ExpectPaidAsTheHost(play);
}

// Where the host's pick win differs from what the board paid (a tournament bet, a multiplier win that the host rounds
// otherwise), the reveal settles both bonus meters on the host's figure once, before the math screen shows it.
TEST(QIM125, TheRevealSettlesTheMetersOnTheHostsPickWinOnce) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    ASSERT_TRUE(PickUntil(play, "pick-credits", "Bonus:pickReveal"));
    StageUtility& bonus = *game.BonusUtility;
    CollectToPickStage& stage = CollectToPickOf(game);
    const Money credits = bonus.credits, meter = bonus.winMeter;
    stage.pickWin += Money(1000);
    ASSERT_TRUE(play.Until(StateOfTransition(game, "FeatureMathscreen").substr(6), 2000));
    EXPECT_EQ(bonus.credits - credits, Money(1000));
    EXPECT_EQ(bonus.winMeter - meter, Money(1000));
    EXPECT_EQ(bonus.winMeter, stage.freeSpinsWin + stage.pickWin);
    EXPECT_EQ(play.Lines({"the pick paid"}).size(), 1u);
}

// The family's own board, on every platform: on a scaled build the faces and movies grow with it, the background lies on the
// Background layer, a multiplier face reads "x" and its value, and the pick music starts again wherever it has stopped.
TEST(QIM125, TheBoardGrowsWithTheScaledBuildAndThePickMusicKeepsPlaying) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("family-QIM125", "xbridge = 2\n"), platform);
        Game& game = play.game();
        ASSERT_TRUE(PickUntil(play, "pick-multipliers", "Bonus:pickRollup")) << platform;
        EXPECT_FALSE(play.Lines({Cat("sprite \"PickBackground\" 0 0 ", game.Layer("Background"), " 1 1 ")}).empty()) << platform;
        EXPECT_FALSE(play.Lines({"sprite \"Multiplier\"", " 4 2 2 "}).empty()) << platform;
        EXPECT_FALSE(play.Lines({"movie \"Reveal\"", " 5 2 2 "}).empty()) << platform;
        EXPECT_FALSE(play.Lines({"string \"PickReveal\" \"x3\""}).empty()) << platform;
        const std::size_t played = play.Lines({"PlaySound \"PickUnderscore\""}).size();
        game.Stage->StopSound("PickUnderscore");
        play.session.Step();
        EXPECT_EQ(play.Lines({"PlaySound \"PickUnderscore\""}).size(), played + 1) << platform;
    }
}

// A level-up over the completed board goes back to the pick loop: the loop then leaves for the roll-up again without
// filling in or paying the multipliers a second time.
TEST(QIM125, TheLoopCompletesTheBoardOnce) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    ASSERT_TRUE(PickUntil(play, "pick-multipliers", "Bonus:pickRollup"));
    game.RollupPlayer->Slam();
    const StageUtility& bonus = *game.BonusUtility;
    const Money credits = bonus.credits, meter = bonus.winMeter;
    const double completedAt = PickOf(game).allRevealedTimer;
    EXPECT_EQ(PickLoopOf(game)()->Name, "pickRollup");
    EXPECT_EQ(bonus.credits, credits);
    EXPECT_EQ(bonus.winMeter, meter);
    EXPECT_EQ(PickOf(game).allRevealedTimer, completedAt);
}

// The multiplier text shows the total before the last multiplier for 7/6 s after its reveal, whatever the fly time; the
// reveal holds the board 6 s from its timer.
TEST(QIM125, TheMultiplierTextWaitsForTheFlyAndTheRevealHoldsTheBoard) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    ASSERT_TRUE(PickUntil(play, "pick-multipliers", "Bonus:pickRollup"));
    PickRecord& pick = PickOf(game);
    pick.totalMultiplier = 6, pick.recentMultiplier = 3;
    for (const auto& [since, shown] : {std::pair{1.1, "3"}, {1.2, "6"}}) {
        pick.multiplierFlyTimer = game.Now() - since;
        const std::size_t before = play.Lines({Cat("string \"PBMultiplier\" \"", shown, "\"")}).size();
        PickLoopOf(game).DrawMultiplier();
        EXPECT_EQ(play.Lines({Cat("string \"PBMultiplier\" \"", shown, "\"")}).size(), before + 1) << since;
    }
    const Ref<State> reveal = game.BonusStates["pickReveal"], mathscreen = game.TransitionStates.Find("FeatureMathscreen");
    // The first call starts the state, which sets its own timer.
    (*reveal)();
    for (const auto& [since, next] : {std::pair{5.5, reveal}, {6.1, mathscreen}}) {
        pick.allRevealedTimer = game.Now() - since;
        EXPECT_EQ((*reveal)().get(), next.get()) << since;
    }
}

// The touch: strictly inside a choice, the first in list order where areas overlap, and none on a picked choice or while a
// reveal movie plays.
TEST(QIM125, ATouchPicksTheFirstChoiceStrictlyInsideIt) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(play.Until("Bonus:pickLoop", 40000));
    PickRecord& pick = PickOf(game);
    const PickChoice first = pick.choices[1];
    pick.choices[2].position = first.position;
    play.Tap({first.position.x, first.position.y + 1});
    EXPECT_EQ(pick.numPicksRemaining, 4);
    play.Tap({first.position.x + 1, first.position.y + 1});
    EXPECT_TRUE(pick.choices[1].picked);
    EXPECT_FALSE(pick.choices[2].picked);
    EXPECT_EQ(pick.numPicksRemaining, 3);
    // While the reveal plays, and then on the picked choice, a touch does nothing.
    play.Tap({first.position.x + 10, first.position.y + 10});
    for (int frame = 0; frame < 200 && pick.revealMovieDrawing; ++frame) play.session.Step();
    play.Tap({first.position.x + 10, first.position.y + 10});
    EXPECT_EQ(pick.numPicksRemaining, 3);
}

// The free spins present each act without its pick award, and a return flag left set by an earlier return takes nothing
// off the bonus credits.
TEST(QIM125, TheFreeSpinsPresentActsWithoutThePickAwardAndCreditEveryOtherWin) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 40000));
    StageUtility& bonus = *game.BonusUtility;
    host::Act act{.win = Money(700)};
    act.awards = {host::Award{.win = Money(500)}, host::Award{.win = Money(200), .involved = {{0, 0}, {1, 0}, {2, 0}}}};
    std::swap(game.CurrentAct(), act);
    game.MainUtility->returnFromBonus = true;
    const Money credits = bonus.credits, meter = bonus.winMeter;
    (*bonus.GoToWinCycle)();
    EXPECT_EQ(CollectToPickOf(game).pickWin, Money(500));
    EXPECT_EQ(bonus.credits - credits, Money(200));
    EXPECT_EQ(bonus.winMeter - meter, Money(200));
    EXPECT_EQ(bonus.CurrentAward, 2);
    std::swap(game.CurrentAct(), act);
    game.MainUtility->returnFromBonus = false;
}

// In the free games the messages leave the pick award out: the payout is the act's win less the pick win, none for an act
// of the pick award alone, which also shows no scatter payout and no description.
TEST(QIM125, TheFreeSpinsMessagesLeaveThePickAwardOut) {
    Play play(PackConfig("family-QIM125"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 40000));
    static std::vector<std::string> variables;
    variables.clear();
    game.Stage->SetVarValue = [](Surface&, std::string_view name, std::string_view text) { variables.push_back(Cat(name, "=", text)); };
    SystemTextUpdate& update = *game.SystemText->Update;
    Messages& messages = game.BonusUtility->messages;
    const host::Award pick{.win = Money(500)}, line{.win = Money(200), .involved = {{0, 0}, {1, 0}, {2, 0}}};
    host::Act act{.win = Money(700), .awards = {pick, line}};
    std::swap(game.CurrentAct(), act);
    CollectToPickOf(game).pickWin = Money(500);
    update.ShowTotalWin(Money(700), true);
    ASSERT_FALSE(variables.empty());
    EXPECT_EQ(variables.back(), Cat("BONUS_PAYOUT=", MobileMoney(game, Money(200))));
    EXPECT_EQ(messages.right.text, "InGame.WinBonus");
    EXPECT_EQ((*game.MainUtility->DescribeAward)(pick, 1), "");
    EXPECT_NE((*game.MainUtility->DescribeAward)(line, 1), "");
    game.CurrentAct().awards = {pick};
    game.CurrentAct().win = Money(500);
    variables.clear();
    messages.left.text = messages.right.text = "";
    update.ShowTotalWin(Money(500), true);
    update.ShowLines();
    EXPECT_TRUE(variables.empty());
    EXPECT_EQ(messages.left.text, "");
    EXPECT_EQ(messages.right.text, "");
    std::swap(game.CurrentAct(), act);
}

// Once the meter stands complete the free games' banners give way, for the rest of the run, to the all-collected banner that
// the family's slots, filled by the meter's elements, show on the development platform.
TEST(QIM125, TheBannersGiveWayToTheCollectionBannerOnceTheMeterIsComplete) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 40000));
    CollectionMeter& meter = PickMeterOf(game);
    for (int frame = 0; frame < 2000 && !meter.IsComplete(); ++frame) play.session.Step();
    ASSERT_TRUE(meter.IsComplete());
    const CollectToPickStage& records = CollectToPickOf(game);
    EXPECT_THAT(records.collectionStates, testing::Each("collected"));
    EXPECT_TRUE(records.allCollected);
    const std::size_t banners = play.Lines({"sprite \"GameFeatureBanner\""}).size();
    EXPECT_GT(banners, 0u);
    const std::size_t collected = play.Lines({"CollectAll"}).size();
    game.BannerManager->Draw();
    EXPECT_EQ(play.Lines({"sprite \"GameFeatureBanner\""}).size(), banners);
    EXPECT_GT(play.Lines({"CollectAll"}).size(), collected);
}

// The award cycling: a lone award without cells stays; among others such awards are passed over, and an act of several of
// them alone ends its step.
TEST(QIM125, TheWinCyclePassesOverAwardsWithoutCellsAndNeverCyclesForEver) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 40000));
    WinCycle& winCycle = *game.BonusStates.winCycle;
    StageUtility& bonus = *game.BonusUtility;
    const host::Award cellLess{.win = Money(100)}, withCells{.win = Money(100), .involved = {{0, 0}}};
    struct Case {
        List<host::Award> awards;
        int from, shown;
    };
    for (const auto& [awards, from, shown] :
         {Case{{cellLess}, 1, 1}, Case{{withCells, cellLess, withCells}, 1, 3}, Case{{cellLess, cellLess}, 1, 1}}) {
        host::Act act{.win = Money(300), .awards = awards};
        std::swap(game.CurrentAct(), act);
        bonus.CurrentAward = from;
        bonus.CurrentLine = 1;
        (*winCycle.CycleAward)(winCycle);
        EXPECT_EQ(bonus.CurrentAward, shown) << awards.size();
        std::swap(game.CurrentAct(), act);
    }
}

// An act with a pick list enters the pick whatever transition the lookup names; without one, the bonus leaves as the main
// stage's step has it, even under a complete meter: the family's step takes the place of the collection pack's gate.
TEST(QIM125, AnActWithAPickListEntersThePick) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 40000));
    CollectionMeter& meter = PickMeterOf(game);
    for (int frame = 0; frame < 2000 && !meter.IsComplete(); ++frame) play.session.Step();
    ASSERT_TRUE(meter.IsComplete());
    FinishAct& finish = *game.BonusUtility->finishAct;
    host::Act& act = game.CurrentAct();
    const List<int> kept = act.pickedList;
    act.pickedList = {0, 1, 2, 3};
    act.nextStageKey = "Main";
    EXPECT_EQ(finish.HandleTransition("NoSuchTransition"), "pickIntro");
    EXPECT_EQ(act.nextStageKey, "Main");

    struct Case {
        std::string_view transition, next;
        bool keepsNextStage;
    };
    for (const Case& c :
         {Case{"Mathscreen", "Mathscreen", false}, Case{"NoSuchTransition", "winCycle", false}, Case{"Retrigger", "Retrigger", true}}) {
        act.pickedList = {};
        act.nextStageKey = "Main";
        EXPECT_EQ(finish.HandleTransition(c.transition), c.next) << c.transition;
        EXPECT_EQ(act.nextStageKey.has_value(), c.keepsNextStage) << c.transition;
    }
    act.pickedList = kept;
    act.nextStageKey.reset();
}

// The free spins have their own symbol size and reel origin; the main stage's come back with it.
TEST(QIM125, TheSettingsFollowTheStage) {
    Play play(PackConfig("family-QIM125"));
    Game& game = play.game();
    Settings& settings = *game.Settings_Definition;
    settings.CalculateSettings(SegmentCounts(game, "Bonus"), "Bonus");
    EXPECT_EQ(settings.symbolWidth, 220);
    EXPECT_EQ(settings.reelStripStart.x, 170);
    settings.CalculateSettings(SegmentCounts(game, "Main"), "Main");
    EXPECT_EQ(settings.symbolWidth, 236);
    EXPECT_EQ(settings.reelStripStart.y, 110);
    EXPECT_EQ(settings.transitionOffset.x, 130);
}

// On touch screens a level passed during the pick shows its pop-ups over the dimmed board, counts the host's closes on its
// own state, and goes back to the pick.
TEST(QIM125, ALevelUpDuringThePickShowsOverTheBoardAndReturnsToIt) {
    Play play(PackConfig("family-QIM125"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(play.Until("Bonus:pickLoop", 40000));
    game.MetaGame->Metagame.Game.AdvancedDuringThisAct = true;
    ASSERT_TRUE(play.Until("Bonus:pickLevelUp", 10));
    LevelUp& levelUp = *game.BonusStates.Slot<LevelUp>("pickLevelUp");
    EXPECT_FALSE(levelUp.Ext<PickLevelUpFlags>().revealed);
    play.session.Step();
    const int layer = game.Layer("LevelUpPopup");
    EXPECT_FALSE(play.Lines({"sprite \"PickBackground\"", Cat(" 0 0 ", layer, " ")}).empty());
    levelUp.numPopups = 1;
    levelUp.endState = false;
    game.EndLevelupPopupDisplay();
    EXPECT_TRUE(levelUp.endState);
    ASSERT_TRUE(play.Until("Bonus:pickLoop", 2000));
    EXPECT_FALSE(MeterAdvanced(game.MetaGame->Game));
}

// The short money text of the social publisher on touch screens.
TEST(QIM125, TheShortMoneyTextKeepsThreeDigitsFromAThousand) {
    Play play(PackConfig("family-QIM125"), "TABLET/VRX");
    Game& game = play.game();
    const std::pair<long long, std::string_view> cases[] = {{99'999, "999.99"},    {123'456, "1.23K"},   {1'234'567, "12.3K"},
                                                            {12'345'678, "123K"},  {99'999'999, "999K"}, {100'000'000, "1.00M"},
                                                            {123'456'789, "1.23M"}};
    for (const auto& [cents, text] : cases) EXPECT_EQ(game.SHORTNUM_FORMAT(Money(cents)), text) << cents;
}

}  // namespace
}  // namespace rw::test
