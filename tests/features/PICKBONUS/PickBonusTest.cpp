#include <gmock/gmock.h>

#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "features/PICKBONUS/PickBonus.h"
#include "tests/features/PICKBONUS/Picks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The clock time of the first trace line holding the text, or -1.
double TimeOf(const Play& play, std::string_view text) {
    for (const std::string& line : play.trace)
        if (line.find(text) != std::string::npos) return std::stod(line.substr(line.find(' ') + 1));
    return -1;
}

// Plays until the state is current, touching the first place that the game offers whenever it offers picks; false when the
// state never comes.
bool PickUntil(Play& play, std::string_view state, bool (*also)(Game& game) = nullptr) {
    Game& game = play.game();
    const auto done = [&] { return play.session.StateName() == state && (!also || also(game)); };
    for (int frame = 0; frame < 60000 && !done(); ++frame) {
        const std::vector<Area> offered = game.PickTargets();
        if (offered.empty())
            play.session.Step();
        else
            Touch(play, offered.front());
    }
    return done();
}

// Plays until idle, and gives what the meters then hold against the host's win of the spin.
void ExpectPaidOnce(Play& play) {
    Game& game = play.game();
    // The return win cycle after a pick waits for the player, once its roll-up is over.
    const auto done = [&] {
        return play.session.AtRest() || (play.session.StateName() == "Main:returnFromBonusWinCycle" && !game.RollupPlayer->IsRollingUp() &&
                                         PickBonusOf(game).AfterPick);
    };
    for (int frame = 0; frame < 20000 && !done(); ++frame) play.session.Step();
    ASSERT_TRUE(done());
    const Money won = play.session.host.spins().back().main.win;
    EXPECT_EQ(game.MainUtility->winMeter, won);
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
}

TEST(PickBonus, ThePickWinWaitsForThePickAndEachTouchShowsTheHostsOptionForThatPick) {
    Play play(PackConfig("pickbonus"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    const Act& act = game.CurrentAct();
    // The win cycle shows the act without the pick win, and the pick is due after it.
    EXPECT_EQ(act.win, 0);
    EXPECT_EQ(PickBonusOf(game).Win, 150000);
    EXPECT_EQ(act.nextStageKey, "PickState");
    EXPECT_TRUE(game.MainUtility->pickBonus);

    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    EXPECT_EQ(game.CurrentAct().win, 150000);
    EXPECT_FALSE(game.CurrentAct().nextStageKey);
    // Whatever chest is touched first shows the first pick's option, 10 times the bet.
    PickObjects(play, 1, {5});
    EXPECT_EQ(Object(game, 1, 5).Option(), 10);
    EXPECT_EQ(Object(game, 1, 5).Value, game.Stage->GetBet() * Money(10));
    EXPECT_THAT(play.Lines({"PlaySound", "PickCreditIntro"}), Not(IsEmpty()));
    PickObjects(play, 1, {1});
    ASSERT_TRUE(play.Until("Main:PickReveal"));
    play.session.Step();
    play.session.Step();
    // Those not picked show their options dimmed, and the font of their value too.
    EXPECT_THAT(play.Lines({"draw", "PickCreditLoopDim"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw", "PickFontDim"}), Not(IsEmpty()));

    ASSERT_TRUE(play.Until("Main:PickTierTransition"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound", "1To2Transition"}), Not(IsEmpty()));
    // The next tier comes once POST_REVEAL_PAUSE, a second, has passed since the reveal began.
    const double paused = TimeOf(play, "state Main:PickTierTransition") - TimeOf(play, "state Main:PickReveal");
    EXPECT_GE(paused, 1.0);
    EXPECT_LT(paused, 1.1);
    PickObjects(play, 2, {2});
    EXPECT_EQ(Object(game, 2, 2).Option(), -2);
    EXPECT_THAT(play.Lines({"PlaySound", "PickMultiplierIntrox2"}), Not(IsEmpty()));
    EXPECT_EQ(PickBonusOf(game).CurrentMultiplierValue, 3);
    ExpectPaidOnce(play);
    EXPECT_THAT(From(play.States(), "Main:PickIntro"),
                ElementsAre("Main:PickIntro", "Main:PickLoop", "Main:PickReveal", "Main:PickTierTransition", "Main:PickLoop",
                            "Main:PickReveal", "Main:PickRollup", "Main:PickOutro", "Main:idle"));
    // The roll-up of a pick plays the pick's own sounds.
    EXPECT_THAT(play.Lines({"PlaySound", "\"PB"}), Not(IsEmpty()));
}

// A pick in the free spins is entered after the free spin's win cycle, is offered to the players like any other, and its win
// joins the bonus total once.
// Every pick ends by the pause after its last reveal: a layout without one, or with one that is no number of seconds or
// lasts beyond an hour, is refused when the pack loads, not when a pick could not end.
TEST(PickBonus, APickBonusWithoutItsPostRevealPauseIsRefusedAtLoad) {
    for (const Tree& value : {Tree(), Tree("abc"), Tree("-1"), Tree(1e308), Tree("inf")}) {
        dev::Config config = PackConfig("pickbonus");
        config.layout.Set("GAME_FEATURE.PICK_BONUS.POST_REVEAL_PAUSE", value);
        try {
            Play play(config);
            ADD_FAILURE() << "the game booted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr("POST_REVEAL_PAUSE"));
        }
    }
}

TEST(PickBonus, APickInTheFreeSpinsIsOfferedAndPaysIntoTheBonusOnce) {
    Play play(PackConfig("pickbonus"));
    play.Start("bonus-pick");
    ASSERT_TRUE(play.Until("Bonus:PickIntro"));
    Game& game = play.game();
    EXPECT_TRUE(game.InBonus());
    PickObjects(play, 1, {2, 4}, "Bonus:PickLoop");
    EXPECT_EQ(Object(game, 1, 2).Option(), 2);
    EXPECT_EQ(Object(game, 1, 4).Option(), 10);
    PickObjects(play, 2, {1}, "Bonus:PickLoop");
    EXPECT_EQ(Object(game, 2, 1).Option(), 5);
    // The outro's total is the free spins' so far, the pick win inside.
    static Money shown;
    game.SystemText->Update->ShowTotalWin = [](SystemTextUpdate&, const Money& win, bool) { shown = win; };
    ASSERT_TRUE(play.Until("Bonus:idle"));
    play.session.Step();
    EXPECT_EQ(shown, game.BonusUtility->winMeter);
    EXPECT_GE(shown, PickBonusOf(game).Win);
    // The later free spins deal picks of their own: each is touched where the game offers it.
    // The return win cycle after the bonus waits for the player once its roll-up is over.
    ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle", [](Game& game) { return !game.RollupPlayer->IsRollingUp(); }));
    const dev::SpinRecord& spin = play.session.host.spins().back();
    Money won = spin.main.win;
    for (const host::StageResult& bonus : play.session.host.BonusResults()) won += bonus.win;
    EXPECT_EQ(game.MainUtility->winMeter, won);
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
}

// A pick on the last free spin of a bonus of one ("last-pick").
dev::Config LastPickConfig() {
    return PackConfig("pickbonus", R"(
[maths.scatter]
spins = [0, 0, 1, 1, 1]
[gaffes.last-pick]
stops = [9, 9, 9, 6, 6]
bonus = [[31, 31, 31, 31, 31]]
bonus_options = [2, 5, 1, 10, 1, -2, 5, 2, 1]
bonus_picked = [0, 3, 6]
)");
}

// The pick of the last free spin asks the host for a transition of its name too; the host plays it without taking the spent
// bonus back to the main stage, so the whole pick plays in the free spins and the main stage then draws its own symbols.
TEST(PickBonus, APickOnTheLastFreeSpinPlaysWholeBeforeTheBonusEnds) {
    Play play(LastPickConfig());
    play.Start("last-pick");
    ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
    std::vector<std::string> states = From(play.States(), "Bonus:PickIntro");
    states.erase(std::find(states.begin(), states.end(), "Main:returnFromBonus"), states.end());
    EXPECT_THAT(states, IsSupersetOf({"Bonus:PickLoop", "Bonus:PickRollup", "Bonus:PickOutro"}));
    const std::size_t before = play.trace.size();
    play.session.Step();
    const std::vector<std::string> frame(play.trace.begin() + static_cast<std::ptrdiff_t>(before), play.trace.end());
    EXPECT_THAT(frame, Contains(HasSubstr("draw Main.sprite \"F5\" 160 ")));
    EXPECT_THAT(frame, Not(Contains(HasSubstr("draw Bonus.sprite"))));
}

// A pick in the free spins counts its win up against the bonus's own bet where a layer gives the bonus one.
struct PickRollupBets {
    std::vector<Money> bets;
};

void RecordPickRollupBet(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                         std::optional<double> ratio) {
    Game& game = self.game;
    if (game.InBonus() && game.CurrentBonusState && game.CurrentBonusState->Name == "PickRollup")
        game.Ext<PickRollupBets>().bets.push_back(bet);
    previous(self, win, bet, ratio);
}

Money TripleBet(StageUtility& self) {
    return self.game.Stage->GetBet() * 3;
}

TEST(PickBonus, APickInTheFreeSpinsRollsUpAgainstTheBonusBet) {
    Play play(LastPickConfig());
    Game& game = play.game();
    game.BonusUtility->GetBet = TripleBet;
    game.RollupPlayer->Start.Wrap(RecordPickRollupBet);
    play.Start("last-pick");
    ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
    const std::vector<Money>& bets = game.Ext<PickRollupBets>().bets;
    ASSERT_FALSE(bets.empty());
    for (const Money& bet : bets) EXPECT_EQ(bet, game.MainStage->GetBet() * 3);
}

// Options (5, 10, -2, 0), picks (2, 3): the option that a later pick names follows the swap that moves it.
TEST(PickBonus, TheIndexSwapKeepsLaterPicksOnTheirOptions) {
    Play play(PackConfig("pickbonus", R"(
[gaffes.swap]
stops = [31, 31, 31, 31, 31]
options = [5, 10, -2, 0]
picked = [2, 3]
[layout.GAME_FEATURE.PICK_BONUS]
NUM_TIERS = "1"
OPTIONS_PER_TIER.TIER_1 = "4"
PICKS_PER_TIER.TIER_1 = "2"
)"));
    play.Start("swap");
    PickObjects(play, 1, {4});
    Game& game = play.game();
    EXPECT_EQ(Object(game, 1, 4).Option(), -2);
    EXPECT_THAT(game.CurrentAct().pickedList, ElementsAre(2, 2));
    PickObjects(play, 1, {1});
    EXPECT_EQ(Object(game, 1, 1).Option(), 0);
    ASSERT_TRUE(play.Until("Main:PickReveal"));
    play.session.Step();
    EXPECT_EQ(Object(game, 1, 2).Option(), 10);
    EXPECT_EQ(Object(game, 1, 3).Option(), 5);
    EXPECT_EQ(Object(game, 1, 2).Status, "NotPicked");
    EXPECT_EQ(Object(game, 1, 2).State, "Revealed");
    ExpectPaidOnce(play);
}

// An object's art takes the layout's scale, or 1 where the layout gives 0, times the host's game scale.
TEST(PickBonus, AnObjectsArtIsScaledByTheLayoutAndTheHostsGameScale) {
    Play play(PackConfig("pickbonus", R"(
[layout.PickObject1_2]
ASSETSCALE_X = "2"
ASSETSCALE_Y = "0.5"
)"));
    Game& game = play.game();
    game.GAME_SCALE_X = 1.5;
    game.GAME_SCALE_Y = 2;
    EXPECT_EQ(MakePickObject(game, 2, "PickObject1_2")->AssetScale, Point(3, 1));
    EXPECT_EQ(MakePickObject(game, 1, "PickObject1_1")->AssetScale, Point(1.5, 2));
    // A host whose scale is no number is told so, before any art is drawn at it.
    game.GAME_SCALE_Y = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(MakePickObject(game, 1, "PickObject1_1"), Error);
}

// Two chests on one spot: a touch takes the first only, and nothing is taken while its reveal runs.
TEST(PickBonus, OverlappingObjectsTakeOneTouchAndNoneWhileAPickIsPending) {
    Play play(PackConfig("pickbonus", R"(
[layout.PickObject1_2]
X = "120"
)"));
    play.Start("pick");
    Game& game = play.game();
    for (int frame = 0; frame < 5000 && game.PickTargets().empty(); ++frame) play.session.Step();
    const Area spot = Object(game, 1, 1).TouchArea();
    Touch(play, spot);
    EXPECT_EQ(Object(game, 1, 1).Status, "Picked");
    EXPECT_EQ(Object(game, 1, 2).Status, "NotPicked");
    EXPECT_EQ(PickBonusOf(game).CurrentPick, 2);
    // During the reveal the loop offers nothing, and a touch on the other chest does nothing.
    EXPECT_THAT(game.PickTargets(), IsEmpty());
    Touch(play, Object(game, 1, 3).TouchArea());
    EXPECT_EQ(Object(game, 1, 3).Status, "NotPicked");
    EXPECT_EQ(PickBonusOf(game).CurrentPick, 2);
    PickObjects(play, 1, {3});
    PickObjects(play, 2, {1});
    ExpectPaidOnce(play);
}

// Whatever the player touches, in whatever order, and whichever roll-ups the layout asks for, the host's win is paid once.
TEST(PickBonus, EveryOrderOfTouchesAndEveryRollupPaysTheHostsWinOnce) {
    const struct Case {
        std::string_view name, layout;
        std::vector<int> first;
    } cases[] = {
        {"before the outro", "", {1, 2}},
        {"before the outro, other chests", "", {5, 3}},
        {"after each tier", "ROLLUP_BEFORE_OUTRO = \"FALSE\"\nROLLUP_AFTER_TIER = \"TRUE\"", {2, 4}},
        {"after each pick", "ROLLUP_BEFORE_OUTRO = \"FALSE\"\nROLLUP_AFTER_PICK = \"TRUE\"", {3, 1}},
        {"after each pick, into the credits", "ROLLUP_AFTER_PICK = \"TRUE\"\nAFTER_PICK_ROLLUP_TO_CREDITS = \"TRUE\"", {4, 5}},
        {"after the outro",
         "ROLLUP_BEFORE_OUTRO = \"FALSE\"\nROLLUP_AFTER_OUTRO = \"TRUE\"\nAFTER_PICK_STATE = \"returnFromBonusWinCycle\"",
         {1, 5}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Play play(PackConfig("pickbonus", Cat("[layout.GAME_FEATURE.PICK_BONUS]\n", each.layout, "\n")));
        play.Start("pick-lines");
        for (const int option : each.first) PickObjects(play, 1, {option});
        PickObjects(play, 2, {each.first[0] % 4 + 1});
        ExpectPaidOnce(play);
    }
}

// Two pick awards in one act: the act regains the pick win once, and each award its own.
TEST(PickBonus, SeveralPickAwardsPutThePickWinBackOnce) {
    Play play(PackConfig("pickbonus"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    Act& act = game.CurrentAct();
    host::Award second = act.awards[1];
    second.Ext<PickAward>().HeldWin = 7000;
    act.awards.push_back(second);
    PickBonusOf(game).Win += 7000;
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    EXPECT_EQ(act.win, 157000);
    EXPECT_EQ(act.awards[1].win, 150000);
    EXPECT_EQ(act.awards[2].win, 7000);
}

TEST(PickBonus, HighlightsWithDelaysOfZeroStillEndTheirFrame) {
    Play play(PackConfig("pickbonus", R"(
[layout.GAME_FEATURE.PICK_BONUS]
USES_LOOP_HIGHLIGH = "TRUE"
HIGHLIGHT_MIN_DELAY = "0"
HIGHLIGHT_MAX_DELAY = "0"
)"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    // Each frame the highlight has played out and its next time lies in the past.
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"draw", "PickChestHighlight"}), Not(IsEmpty()));
    PickObjects(play, 1, {1, 2});
    PickObjects(play, 2, {1});
    ExpectPaidOnce(play);
}

TEST(PickBonus, APickActWithoutItsOptionsIsAnErrorNamingTheField) {
    Play play(PackConfig("pickbonus"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.game().CurrentAct().optionsList.clear();
    try {
        play.Until("Main:PickLoop");
        FAIL() << "the pick went on without its options";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("optionsList"));
    }
}

// Each field of the result that the pick reads: without it, or with a picked list that names an option the act lacks, the
// game stops with an error that names the field, at the moment the pick needs it.
TEST(PickBonus, AResultLackingAFieldThePickReadsIsAnErrorNamingIt) {
    const struct Case {
        std::string_view field, platform;
        void (*strip)(Act& act);
    } cases[] = {
        {"\"pickedList\"", "PROTOTYPE/VRX", [](Act& act) { act.pickedList.clear(); }},
        {"\"optionsList\"", "PROTOTYPE/VRX", [](Act& act) { act.pickedList[1] = 40; }},
        {"\"playerXP\"", "TABLET/VRX", [](Act& act) { act.playerXP.reset(); }},
        {"\"gameXP\"", "TABLET/VRX", [](Act& act) { act.gameXP.reset(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.field);
        Play play(PackConfig("pickbonus"), each.platform);
        play.Start("pick");
        ASSERT_TRUE(play.Until("Main:winCycle"));
        Game& game = play.game();
        each.strip(game.CurrentAct());
        std::string error;
        try {
            // The experience is shared when the reels stop; the lists are read as the pick starts and as it is touched.
            if (each.platform == "TABLET/VRX") SplitPickShares(game);
            PickObjects(play, 1, {1});
        } catch (const Error& raised) {
            error = raised.what();
        }
        EXPECT_THAT(error, HasSubstr(each.field));
    }
}

// A losing pick, which a family's kind test makes of the option 0, ends the whole pick: the second tier is never entered.
TEST(PickBonus, AFamilysKindTestDecidesTheKindAndALosingPickEndsThePick) {
    Play play(PackConfig("pickbonus"));
    Game& game = play.game();
    PickObjectStatesOf(game).Loop->CheckIsGrobble = [](PickLoopObjectState&, PickObject& object) { return object.Option() == 0; };
    play.Start("pick");
    PickObjects(play, 1, {3, 2});
    ASSERT_TRUE(play.Until("Main:PickReveal"));
    EXPECT_TRUE(PickBonusOf(game).EndPick);
    ExpectPaidOnce(play);
    EXPECT_THAT(play.Lines({"state", "PickTierTransition"}), IsEmpty());
}

// Level-ups of 700 and 350 cents, 3 and 2 spins, and equal standard and pick wins: the pick holds 600 cents and 3 spins, the
// first level-up pays 500 and 2, and the later one, summed into the first, pays nothing a second time.
TEST(PickBonus, TheSocialPublisherSharesQueuedLevelUpsBetweenTheWinsAndPaysEachOnce) {
    Play play(PackConfig("pickbonus"), "TABLET/VRX");
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    PickBonus& pick = PickBonusOf(game);
    Act& act = game.CurrentAct();
    act.win = pick.Win;
    XPTargets& player = game.MetaGame->XP_PACKET.player;
    player.levelUps = {{.level = 2, .credits = 700, .spins = 3}, {.level = 3, .credits = 350, .spins = 2}};
    player.curActXP = 1000;
    act.playerXP = 3000;
    SplitPickShares(game);
    EXPECT_EQ(pick.PickPlayerCreditLevelupAward, 600);
    EXPECT_EQ(pick.PickPlayerSpinsLevelupAward, 3);
    EXPECT_EQ(player.levelUps[0].credits, 500);
    EXPECT_EQ(player.levelUps[0].spins, 2);
    EXPECT_EQ(player.levelUps[1].credits, 0);
    EXPECT_EQ(player.levelUps[1].spins, 0);
    EXPECT_EQ(pick.PickPlayerXP, 1000);
    EXPECT_EQ(act.playerXP, Money(2000));
    // The pick's roll-up gives its share back.
    RestorePickShares(game);
    EXPECT_EQ(act.playerXP, Money(2000));
    EXPECT_EQ(player.levelUps[0].credits, 600);
    EXPECT_EQ(player.levelUps[0].spins, 3);
}

// On touch screens a level passed during a pick roll-up shows its pop-ups over the pick; the host's word that one closed counts
// on the pick's copy of the level-up state while it runs, and on the main one again afterwards.
TEST(PickBonus, ALevelUpDuringAPickRollupShowsOverThePickAndReturnsToIt) {
    Play play(PackConfig("pickbonus"), "TABLET/VRX");
    play.Start("pick");
    PickObjects(play, 1, {1, 2});
    PickObjects(play, 2, {1});
    ASSERT_TRUE(play.Until("Main:PickLevelUp"));
    const std::size_t drawn = play.Lines({"draw", "PickBackground2"}).size();
    play.session.Step();
    // The pick stays drawn under the pop-ups.
    EXPECT_GT(play.Lines({"draw", "PickBackground2"}).size(), drawn);
    Game& game = play.game();
    LevelUp& pickLevelUp = *game.MainStates.Slot<LevelUp>("PickLevelUp");
    LevelUp& levelUp = *game.MainStates.Slot<LevelUp>("levelUp");
    // Two pop-ups open over the pick: each closing counts on the pick's copy, and the last ends it.
    pickLevelUp.numPopups = 2;
    pickLevelUp.endState = false;
    levelUp.numPopups = 1;
    game.EndLevelupPopupDisplay();
    EXPECT_EQ(pickLevelUp.numPopups, 1);
    EXPECT_FALSE(pickLevelUp.endState);
    game.EndLevelupPopupDisplay();
    EXPECT_TRUE(pickLevelUp.endState);
    EXPECT_EQ(levelUp.numPopups, 1);
    ASSERT_TRUE(play.Until("Main:PickRollup"));
    play.session.Step();
    EXPECT_EQ(PickBonusOf(game).PickPlayerCreditLevelupAward, 0);
    // Back on the main state.
    game.EndLevelupPopupDisplay();
    EXPECT_EQ(levelUp.numPopups, 0);
    ExpectPaidOnce(play);
}

// On the social publisher the return win cycle after a pick in the main game raises the pick win's pop-up, not the total of
// free spins that an earlier spin played, which the bonus win meter still holds.
TEST(PickBonus, AfterAPickTheReturnWinCycleRaisesThePickWinsPopupNotAnEarlierBonusTotal) {
    Play play(PackConfig("pickbonus-afterpick"), "TABLET/VRX");
    Game& game = play.game();
    // The free spins' total gets its pop-up, and the return win cycle then waits for the player.
    play.Start("bonus");
    ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
    ASSERT_TRUE(PickUntil(play, "Main:levelUp"));
    EXPECT_EQ(LevelUpPopups(game)->BigWinAmount, game.BonusUtility->winMeter);
    ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
    ASSERT_GT(game.BonusUtility->winMeter, 0);

    play.Start("pick");
    ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
    ASSERT_TRUE(PickUntil(play, "Main:levelUp"));
    const LevelUpPopup& popup = *LevelUpPopups(game);
    EXPECT_TRUE(popup.showBigWinPopup);
    EXPECT_EQ(popup.BigWinAmount, game.CurrentAct().win);
    EXPECT_EQ(popup.BigWinAmount, 150000);
    // Thirty bets: the big-win form.
    EXPECT_TRUE(popup.IsBigWin);
}

// After a pick the return win cycle's presentation is complete once the spin is over and nothing rolls up, whether it stays or
// not, so that a press on its way out does not pass over the pick's pop-ups; but not for a new spin already asked for.
TEST(PickBonus, AfterAPickThePresentationIsCompleteUnlessANewSpinIsAskedFor) {
    Play play(PackConfig("pickbonus-afterpick"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
    WinCycle& returnWinCycle = *game.MainStates.returnFromBonusWinCycle;
    ASSERT_TRUE(PickUntil(play, "Main:levelUp"));
    for (const std::string_view next : {std::string_view(returnWinCycle.Name), std::string_view("idle")}) {
        SCOPED_TRACE(next);
        EXPECT_TRUE(returnWinCycle.IsPresentationComplete(next));
    }
    for (const std::string_view next : {"wait", "spin"}) {
        SCOPED_TRACE(next);
        EXPECT_FALSE(returnWinCycle.IsPresentationComplete(next));
    }
    // A spin with more to show is not complete.
    game.CurrentAct().nextStageKey = "Bonus";
    EXPECT_FALSE(returnWinCycle.IsPresentationComplete("idle"));
}

// A spin pressed on the first frame of the return win cycle after free spins whose total earns a pop-up, with a pick in them
// or not: the new bet has asked the host, and the spin goes on; the pop-up does not come between, which would have the spin
// asked for twice.
TEST(PickBonus, ASpinPressedAsTheFreeSpinsReturnIsAskedForOnce) {
    for (const auto& [config, gaffe] : {std::pair{"pickbonus-afterpick", "bonus"}, std::pair{"pickbonus", "bonus-pick"}}) {
        SCOPED_TRACE(gaffe);
        Play play(PackConfig(config), "TABLET/VRX");
        Game& game = play.game();
        play.Start(gaffe);
        ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
        const std::size_t asked = play.session.host.spins().size();
        play.Press();
        for (int frame = 0; frame < 2000 && play.session.host.spins().size() == asked; ++frame) play.session.Step();
        EXPECT_THAT(From(play.States(), "Main:returnFromBonusWinCycle"), Not(Contains("Main:levelUp")));
        ASSERT_TRUE(PlayRoundPicking(play));
        EXPECT_EQ(play.session.host.spins().size(), asked + 1);
        EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
    }
}

Money AHundredCents(MetaGameMeter&) {
    return 100;
}

// A level-up that pays an award before the pick, with no level left for the pick to pass, adds the pick's held share; one
// entered from elsewhere only marks the award dealt with.
TEST(PickBonus, OnlyTheLevelUpAfterTheStandardWinCycleAddsThePicksHeldShare) {
    Play play(PackConfig("pickbonus-afterpick"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    ASSERT_EQ(game.CurrentAct().nextStageKey, "PickState");
    MetaGame& meta = *game.MetaGame;
    ASSERT_TRUE(meta.Player);
    meta.Player->AwardCredits = AHundredCents;
    meta.XP_PACKET.player.levelUps.clear();
    rw::State& levelUp = *game.MainStates["levelUp"];
    PickBonus& pick = PickBonusOf(game);
    for (const auto& [last, adds] : {std::pair{"winCycle", true}, std::pair{"PickRollup", false}}) {
        SCOPED_TRACE(last);
        pick.AddAdditionalPlayer = pick.HandledPlayerLevelup = false;
        levelUp.OnStateStart(&*game.MainStates[last]);
        EXPECT_EQ(pick.AddAdditionalPlayer, adds);
        EXPECT_TRUE(pick.HandledPlayerLevelup);
    }
}

// A reload during a pick rereads the objects' widgets but keeps their states, the pick count and the meter panel switch; a new
// pick starts from the layout again, undoing a multiplier pick's extra pick and a free-games pick's "idle".
TEST(PickBonus, AReloadKeepsThePickUnderWayAndANewPickStartsFromTheLayout) {
    Play play(PackConfig("pickbonus-afterpick"));
    play.Start("pick");
    PickObjects(play, 1, {3});
    Game& game = play.game();
    PickBonus& pick = PickBonusOf(game);
    ASSERT_TRUE(pick.InPick);
    const int picks = pick.CurrentPick;
    const std::string state = Object(game, 1, 3).State;
    pick.DrawMeterPanel = true;
    ReloadPickOptions(game);
    EXPECT_EQ(pick.CurrentPick, picks);
    EXPECT_EQ(Object(game, 1, 3).State, state);
    EXPECT_EQ(Object(game, 1, 3).Status, "Picked");
    EXPECT_EQ(Object(game, 1, 3).InternalIndex, 3);
    EXPECT_TRUE(pick.DrawMeterPanel);
    pick.DrawMeterPanel = false;
    PickObjects(play, 1, {4});
    PickObjects(play, 2, {2});
    ExpectPaidOnce(play);

    pick.PicksPerTier[1] = 4;
    pick.AfterPickState = "idle";
    ResetPickBonus(game);
    EXPECT_EQ(pick.PicksOf(1), 2);
    EXPECT_EQ(pick.AfterPickState, "returnFromBonusWinCycle");
    EXPECT_EQ(pick.CurrentPick, 1);
    EXPECT_EQ(pick.CurrentTier, 1);
}

// On touch screens a scatter message names a jackpot where the act has an award without a symbol.
TEST(PickBonus, TouchScreensNameAJackpotForAnAwardWithoutASymbol) {
    for (const auto& [type, message] : {std::pair{-1, "InGame.JackpotAwarded"}, std::pair{0, "InGame.WinScatterNoPayout"}}) {
        SCOPED_TRACE(message);
        Play play(PackConfig("pickbonus"), "TABLET/VRX");
        play.Start("pick");
        ASSERT_TRUE(play.Until("Main:winCycle"));
        Game& game = play.game();
        game.CurrentAct().awards[1].type = type;
        game.SystemText->Update->Ext<MobileSystemText>().SetScatterPayout();
        EXPECT_EQ(game.MainUtility->messages.left.text, message);
    }
}

// A picked list shorter than the limits allow ends the picking when it is used up: no touch is left without a prize.
TEST(PickBonus, APickedListUsedUpEndsThePick) {
    Play play(PackConfig("pickbonus", R"(
[gaffes.short]
stops = [31, 31, 31, 31, 31]
options = [5, 10, 2, 0, 1, -2, 5, 10, -3]
picked = [2]
)"));
    play.Start("short");
    PickObjects(play, 1, {4});
    ASSERT_TRUE(play.Until("Main:PickReveal"));
    Game& game = play.game();
    EXPECT_TRUE(PickBonusOf(game).EndPick);
    EXPECT_EQ(Object(game, 1, 4).Option(), 2);
    ExpectPaidOnce(play);
    EXPECT_THAT(play.Lines({"state", "PickTierTransition"}), IsEmpty());
}

// A family draws its own intro movie, through the intro's members, in either form of the intro.
TEST(PickBonus, AFamilyReplacesTheIntrosMovieInEitherForm) {
    for (const auto& [config, table] : {std::pair{"pickbonus", "MainStates"}, std::pair{"pickbonus-shadow", "ShadowStates"}}) {
        SCOPED_TRACE(config);
        Play play(PackConfig(config));
        Game& game = play.game();
        EXPECT_EQ(PickIntroTableType(game), table);
        PickIntroMembers& intro = PickIntroOf(game);
        intro.RenderSingleMovie = [](rw::State& self) { PickSurface(self.game).DrawMovie("1To2Transition", 0, 0, 1, 1, 1, {}, nullptr); };
        // The intro ends with the family's movie.
        intro.UpdateSingleMovie = [](rw::State& self) {
            PickIntroMembers& members = self.Ext<PickIntroMembers>();
            members.DrawPickBackground = members.GoToNextState = PickMovieDone(PickSurface(self.game), "1To2Transition");
        };
        play.Start("pick");
        ASSERT_TRUE(play.Until("Main:PickLoop"));
        EXPECT_THAT(play.Lines({"draw", "1To2Transition"}), Not(IsEmpty()));
        EXPECT_THAT(play.Lines({"draw", "Main.movie \"PickIntro\""}), IsEmpty());
    }
}

// On touch screens the credit meter stands still while a single pick rolls up into the win meter alone, and the pick award
// is described by the pick's total once the pick is over.
TEST(PickBonus, TouchScreensHoldTheCreditsDuringASinglePicksRollupAndDescribeThePickTotal) {
    Play play(PackConfig("pickbonus-afterpick"), "TABLET/VRX");
    play.Start("pick-lines");
    PickObjects(play, 1, {1});
    ASSERT_TRUE(play.Until("Main:PickRollup"));
    play.session.Step();
    Game& game = play.game();
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ASSERT_TRUE(game.RollupPlayer->IsRollingUp());
    const Money shown = ui.Credits;
    for (int frame = 0; frame < 600 && game.RollupPlayer->IsRollingUp(); ++frame) {
        play.session.Step();
        EXPECT_EQ(ui.Credits, shown);
    }
    PickObjects(play, 1, {2});
    PickObjects(play, 2, {3});
    ExpectPaidOnce(play);
    const host::Award* const pickAward = [&]() -> const host::Award* {
        for (const host::Award& award : game.CurrentAct().awards)
            if (IsPickAward(award)) return &award;
        return nullptr;
    }();
    ASSERT_TRUE(pickAward);
    EXPECT_EQ((*game.MainUtility->DescribeAward)(*pickAward, 1), "InGame.PickBonusPayout");
}

// A layer below the pack whose award parsing animates every act and puts the lower win first: the pack's rules are whole.
bool AlwaysAnimate(ParseAwards&, ParseAwards::Awards&) {
    return true;
}
bool LowerWinFirst(ParseAwards&, const host::Award& a, const host::Award& b) {
    return a.win < b.win;
}
void ParseEarlier(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ShouldGoToAnimate = AlwaysAnimate;
    parse.SortAwards = LowerWinFirst;
}
const Module earlierParse{"tests/earlier-parse", "MainUtility/MainParseAwards", ParseEarlier};

TEST(PickBonus, ThePickAwardsAnimateAndOrderRulesReplaceTheLayersBelow) {
    Play play(PackConfig("pickbonus", "layers = [\"common\", \"tests/earlier-parse\", \"features/PICKBONUS\"]\n"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    // The act's win without the pick is 0, below the bet; an ordinary award goes to the win cycle.
    const auto award = [](int type, int win, List<int> paylines) {
        host::Award made;
        made.type = type;
        made.win = win;
        made.paylines = std::move(paylines);
        return made;
    };
    ParseAwards::Awards ordinary{award(2, 50, {1})};
    EXPECT_FALSE(parse.ShouldGoToAnimate(ordinary));
    // A pick award below the bet still animates.
    const int pickSymbol = 11;
    ParseAwards::Awards pick{award(pickSymbol, 50, {})};
    EXPECT_TRUE(parse.ShouldGoToAnimate(pick));
    // With lines, the higher win per line first; without, the special award first, then the higher win.
    EXPECT_TRUE(parse.SortAwards(award(2, 200, {1}), award(3, 100, {2})));
    EXPECT_FALSE(parse.SortAwards(award(3, 100, {2}), award(2, 200, {1})));
    EXPECT_TRUE(parse.SortAwards(award(pickSymbol, 10, {}), award(2, 200, {1})));
    EXPECT_TRUE(parse.SortAwards(award(2, 200, {}), award(3, 100, {})));
}

// A layer below the pack whose roll-up start on the social publisher only counts its calls: the pack's start is whole.
struct EarlierRollupStarts {
    int calls = 0;
};
void CountRollupStart(MetaGame& self, const Money&) {
    ++self.game.Ext<EarlierRollupStarts>().calls;
}
void RollupStartEarlier(Game& game) {
    if (game.MetaGame) game.MetaGame->RollupStart = CountRollupStart;
}
const Module earlierRollupStart{"tests/earlier-rollup-start", "Platform/Mobile/Publisher/VRX/MetaGame", RollupStartEarlier};

TEST(PickBonus, ThePickRollupMovesTheExperienceByThePacksOwnRollupStart) {
    Play play(PackConfig("pickbonus", "layers = [\"common\", \"tests/earlier-rollup-start\", \"features/PICKBONUS\"]\n"), "TABLET/VRX");
    play.Start("pick");
    PickObjects(play, 1, {1, 2});
    Game& game = play.game();
    const Money before = game.MetaGame->XP_PACKET.game.currentXP.value_or(0);
    PickObjects(play, 2, {1});
    ASSERT_TRUE(play.Until("Main:PickRollup"));
    play.session.Step();
    EXPECT_EQ(game.Ext<EarlierRollupStarts>().calls, 0);
    EXPECT_GT(game.MetaGame->XP_PACKET.game.currentXP.value_or(0), before);
}

// The frame that finds a highlight played out past its window still shows it, and moves its next time on by the delays
// until the movie's length no longer reaches now; the frame after shows none.
TEST(PickBonus, AHighlightPlayedOutShowsOnItsLastFrameAndComesBackAfterTheDelay) {
    Play play(PackConfig("pickbonus", R"(
[layout.GAME_FEATURE.PICK_BONUS]
USES_LOOP_HIGHLIGH = "TRUE"
HIGHLIGHT_MIN_DELAY = "1"
HIGHLIGHT_MAX_DELAY = "1"
)"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    Game& game = play.game();
    PickObject& chest = Object(game, 1, 1);
    PickLoopObjectState& loop = *PickObjectStatesOf(game).Loop;
    // A highlight that the surface lacks has played out at once, with no length.
    chest.LoopHighlightAsset = "NoHighlight";
    const double now = game.Now();
    chest.HighlightTime = now - 2.5;
    loop.HandleLoopHighlight(chest);
    EXPECT_TRUE(chest.RenderHighlight);
    EXPECT_NEAR(chest.HighlightTime, now + 0.5, 1e-9);
    loop.HandleLoopHighlight(chest);
    EXPECT_FALSE(chest.RenderHighlight);
}

// A layer after the pack whose lookup is the framework's again: the pick's entry is set once every layer's lookup is in place.
void CommonLookupLater(Game& game) {
    UseCommonTransitionLookup(game);
}
const Module laterLookup{"tests/later-lookup", "TransitionLookup", CommonLookupLater};

// An INSERT_AFTER key that the layout gives puts the entry in, whatever its text; one that it lacks puts none.
TEST(PickBonus, ThePickStateEntryFollowsTheGivenKeysAndOutlastsALaterLayersLookup) {
    {
        Play play(PackConfig("pickbonus", "layers = [\"common\", \"features/PICKBONUS\", \"tests/later-lookup\"]\n"));
        for (const std::string_view stage : {"Main", "Bonus"})
            EXPECT_EQ(play.game().Transition->Lookup->Find(stage, "PickState"), "PickIntro") << stage;
    }
    dev::Config config = PackConfig("pickbonus");
    config.layout.Set("GAME_FEATURE.PICK_BONUS.INSERT_AFTER_MAIN", Tree(""));
    config.layout.Set("GAME_FEATURE.PICK_BONUS.INSERT_AFTER_BONUS", Tree());
    Play play(config);
    EXPECT_EQ(play.game().Transition->Lookup->Find("Main", "PickState"), "PickIntro");
    EXPECT_EQ(play.game().Transition->Lookup->Find("Bonus", "PickState"), "");
}

// The pack's return win cycle is a state of its own, derived from the earlier one, which keeps its own frame and start.
TEST(PickBonus, TheReturnWinCycleIsDerivedAndItsParentKeepsItsBodies) {
    Play play(PackConfig("pickbonus"));
    Game& game = play.game();
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    WinCycle& parent = state.Parent("MainStates.returnFromBonusWinCycle.PickBonus");
    EXPECT_NE(&parent, &state);
    EXPECT_FALSE(parent.exec.Get() == state.exec.Get());
    EXPECT_FALSE(parent.OnStateStart.Get() == state.OnStateStart.Get());
}

// With a roll-up after each pick into the win meter alone, the outro's start gives back what those roll-ups put there.
TEST(PickBonus, TheOutroTakesTheSinglePicksRollupsOffTheWinMeter) {
    Play play(PackConfig("pickbonus-afterpick"), "TABLET/VRX");
    play.Start("pick-lines");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    Game& game = play.game();
    const Money before = game.MainUtility->winMeter;
    ASSERT_TRUE(PickUntil(play, "Main:PickOutro"));
    play.session.Step();
    EXPECT_GT(PickBonusOf(game).TotalAfterBonusWin, 0);
    EXPECT_EQ(game.MainUtility->winMeter, before);
}

// An act with a pick and the free games: the outro leads to the return win cycle with the act's key back, and once the pick
// win has rolled up the act goes on to the free games, on both platforms, rather than waiting for a press that would spin
// again; the pick win and the free spins are paid once.
TEST(PickBonus, APickThatAlsoTriggersTheFreeGamesGoesOnToThemAfterTheOutro) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        SCOPED_TRACE(platform);
        // Four pick symbols and five bonus symbols.
        Play play(PackConfig("pickbonus-afterpick", "[gaffes.pick-bonus]\nstops = [14, 13, 15, 15, 16]\n"), platform);
        play.Start("pick-bonus");
        ASSERT_TRUE(PickUntil(play, "Main:returnFromBonusWinCycle"));
        // The frame that leaves the return win cycle still shows the stage.
        for (int frame = 0; frame < 20000 && play.session.StateName() == "Main:returnFromBonusWinCycle"; ++frame) play.session.Step();
        const dev::DrawList& leaving = play.session.host.recorder.draws;
        EXPECT_TRUE(std::any_of(leaving.begin(), leaving.end(), [](const dev::DrawCall& call) { return call.screen == "Main"; }))
            << "left for " << play.session.StateName();
        ASSERT_TRUE(PlayRoundPicking(play, "Bonus:idle"));
        EXPECT_EQ(play.session.host.spins().size(), 1);
        ASSERT_TRUE(PlayRoundPicking(play));
        EXPECT_THAT(From(play.States(), "Bonus:idle"), Contains("Main:returnFromBonusWinCycle"));
        EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
    }
}

}  // namespace
}  // namespace rw::test
