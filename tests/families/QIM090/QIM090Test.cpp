#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"
#include "core/Text.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "tests/families/QIM032/PickPlay.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// Ten bets of the lowest bet level, the configuration's award.
Money Award(Play& play, int count = 1) {
    return play.session.host.RoundBet() * Money(10 * count);
}

// Plays the gaffe's round until the main stage is at rest again.
void PlayRound(Play& play, std::string_view gaffe) {
    play.Round(gaffe);
    ASSERT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle") << gaffe;
    for (int frame = 0; frame < 3000 && play.game().RollupPlayer->IsRollingUp(); ++frame) play.session.Step();
}

// Every collection award of a bonus is paid once after it, whatever the layout's roll-up switches say: a second award used
// to replace the first, which had already left its act's win, without PARTIAL_POST_ROLL_UP no award was paid at all, and
// with POST_ROLL_UP the return, which starts from the host's balance, paid it a second time.
TEST(QIM090, EveryCollectionAwardIsPaidOnceAfterTheBonus) {
    struct Case {
        std::string_view gaffe, layout;
        int awards;
    };
    for (const Case& test :
         {Case{"collection-award", "", 1}, Case{"collection-twice", "", 2},
          Case{"collection-award", "[layout.PRESENTATION]\nPARTIAL_POST_ROLL_UP = \"FALSE\"\n", 1},
          Case{"collection-twice", "[layout.PRESENTATION]\nPARTIAL_POST_ROLL_UP = \"FALSE\"\n", 2},
          Case{"collection-twice", "[layout.PRESENTATION]\nPOST_ROLL_UP = \"TRUE\"\n", 2},
          Case{"collection-award", "[layout.PRESENTATION]\nPOST_ROLL_UP = \"TRUE\"\nPARTIAL_POST_ROLL_UP = \"FALSE\"\n", 1}}) {
        Play play(PackConfig("family-QIM090", std::string(test.layout)));
        PlayRound(play, test.gaffe);
        EXPECT_EQ(play.game().BonusUtility->extraWin, Award(play, test.awards)) << test.gaffe << test.layout;
        EXPECT_EQ(CreditsGap(play), Money()) << test.gaffe << test.layout;
        EXPECT_EQ(play.game().MainUtility->winMeter, play.game().BonusUtility->winMeter + play.game().BonusUtility->extraWin)
            << test.gaffe << test.layout;
    }
}

// The multiplied mathscreen shows the free-games win and the sum with the award; without an award the plain one plays.
TEST(QIM090, TheMathscreenShowsTheAwardOnlyWhenTheBonusHoldsOne) {
    Play award(PackConfig("family-QIM090"));
    PlayRound(award, "collection-award");
    const StageUtility& bonus = *award.game().BonusUtility;
    const std::string win = award.game().MONETARY_FORMAT(bonus.winMeter, false);
    const std::string sum = award.game().MONETARY_FORMAT(bonus.winMeter + bonus.extraWin, false);
    EXPECT_THAT(award.Lines({"\"BonusToMathscreen10x\""}), Not(IsEmpty()));
    EXPECT_THAT(award.Lines({"\"TotalBonusWin10x\"", Cat("\"", win, "\"")}), Not(IsEmpty()));
    EXPECT_THAT(award.Lines({"\"TotalBonusWin10xMultiplied\"", Cat("\"", sum, "\"")}), Not(IsEmpty()));

    Play plain(PackConfig("family-QIM090"));
    PlayRound(plain, "mathscreen");
    EXPECT_THAT(plain.Lines({"movie \"BonusToMathscreen\""}), Not(IsEmpty()));
    EXPECT_THAT(plain.Lines({"\"BonusToMathscreen10x\""}), IsEmpty());
    EXPECT_EQ(plain.game().BonusUtility->extraWin, Money());
}

// The free spin that pays only the award shows nothing of it: its win, and the experience it earns, drop to what stays;
// the act that led into the bonus carries the experience the host gave.
TEST(QIM090, TheAwardLeavesTheFreeSpinWithItsShareOfExperience) {
    Play play(PackConfig("family-QIM090"), "SMARTPHONE/VRX");
    play.Start("collection-award");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    const std::optional<Money> previous = play.game().MetaGame->Game->PreviousXP();
    ASSERT_TRUE(previous);
    // The development host counts experience on the main spins alone: this one earns some as a host's free spin would.
    host::Act& act = play.game().CurrentAct();
    act.gameXP = *previous + Money(3000);
    const host::Act given = act;
    ASSERT_EQ(given.win, Award(play));
    for (int frame = 0; frame < 2000 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    const host::Act& parsed = play.game().GameResults["Bonus"].acts[1];
    EXPECT_EQ(parsed.win, Money());
    EXPECT_EQ(parsed.gameXP, previous);
    for (const host::Award& award : parsed.awards) EXPECT_NE(award.type, -1);
    EXPECT_EQ(play.game().GameResults["Main"].acts[1].gameXP, given.gameXP);
}

// A retrigger's scatter award leaves the list, the walk stops at the collection award, and what stands behind it stays
// unexamined: the act's win drops by the collection award alone.
TEST(QIM090, TheWalkDropsScattersUpToTheCollectionAwardAndStopsThere) {
    Play play(PackConfig("family-QIM090"));
    play.Start("mathscreen");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    host::Act& act = play.game().CurrentAct();
    const int scatter = play.game().Stage->GetBonusSymbol();
    act.awards = {{.win = Money(100), .type = scatter}, {.win = Money(500), .type = -1}, {.win = Money(300), .type = scatter}};
    act.win = Money(900);
    for (int frame = 0; frame < 2000 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    const host::Act& parsed = play.game().GameResults["Bonus"].acts[1];
    EXPECT_EQ(parsed.win, Money(400));
    EXPECT_EQ(play.game().BonusUtility->extraWin, Money(500));
    ASSERT_EQ(parsed.awards.size(), 1);
    EXPECT_EQ(parsed.awards[1].win, Money(300));
}

// On the phone the return's messages read the free-games win with the award.
TEST(QIM090, ThePhoneReadsTheReturnWithTheAward) {
    Play play(PackConfig("family-QIM090"), "SMARTPHONE/VRX");
    PlayRound(play, "collection-award");
    const StageUtility& bonus = *play.game().BonusUtility;
    const std::string currency = play.game().Platform->UI->Ext<MobileUI>().CurrencyAbbrev;
    const std::string sum = play.game().SystemText->MoneyFormatFunc(bonus.winMeter + bonus.extraWin, currency);
    EXPECT_THAT(play.Lines({"\"common_MsgAreaRight\" \"Game pays ", sum}), Not(IsEmpty())) << sum;
    // The free games' own award, described in the win cycle after the return, carries the collection award too.
    const Money freeGames = play.game().MainStates.returnFromBonus->freeGamesWin + bonus.extraWin;
    const std::string described = play.game().MainUtility->DescribeAward->MoneyFormatFunc(freeGames, currency);
    EXPECT_THAT(play.Lines({"\"Free games pay ", described}), Not(IsEmpty())) << described;
}

// Below the cap after the spins added, the plain pop-up; reaching it, the cap's. Each empties the collection meter.
TEST(QIM090, TheRetriggerPopUpShowsTheCapOnceTheSpinsReachIt) {
    Play play(PackConfig("family-QIM090"));
    PlayRound(play, "retrigger-max");
    const int add = play.FrameOf("movie \"FGRetriggerAddSpins\""), max = play.FrameOf("movie \"FGRetriggerMax\"");
    EXPECT_GT(add, 0);
    EXPECT_GT(max, add);

    // The first free spin completes the meter; the retrigger after it empties the meter and starts it again.
    Play twice(PackConfig("family-QIM090"));
    twice.Start("collection-twice");
    ASSERT_TRUE(twice.Until("Bonus:Branch"));
    EXPECT_TRUE(BonusSpellingMeterOf(twice.game())._completed);
    ASSERT_TRUE(twice.Until("Bonus:freeSpinMeterRollup"));
    // The pop-up's end runs as the next state takes its first frame.
    twice.session.Step();
    const CollectionMeter& meter = BonusSpellingMeterOf(twice.game());
    EXPECT_FALSE(meter._completed);
    EXPECT_EQ(meter._state, "Intro");
}

// The pop-up is a plain branch transition, as the mathscreen is: the bridge hears each start as a transition's, never as a
// retrigger's, and its default layer is the one into the bonus.
TEST(QIM090, TheRetriggerPopUpIsAPlainBranchTransition) {
    Play play(PackConfig("family-QIM090", "bridge = true\n"));
    PlayRound(play, "retrigger-max");
    EXPECT_THAT(play.Lines({"OnRetriggerTransStart"}), IsEmpty());
    // The way in, the two pop-ups and the way out.
    EXPECT_THAT(play.Lines({"OnTransitionStart"}), testing::SizeIs(4));
    Game& game = play.game();
    EXPECT_EQ(game.TransitionStates["Retrigger"]->As<BranchState>().InnerState->Layer, TransitionLayer(game, "TransitionIntoBonus"));
}

// The mathscreen swaps the stages 1.5 s after it starts, the retrigger pop-up 1 s after.
TEST(QIM090, TheMathscreenAndTheRetriggerSwapAtTheirOwnTimes) {
    Play play(PackConfig("family-QIM090"));
    for (const auto& [name, swap] : {std::pair{"Mathscreen", 1.5}, {"Retrigger", 1.0}}) {
        BranchState& branch = play.game().TransitionStates[name]->As<BranchState>();
        TransitionState& inner = *branch.InnerState;
        ASSERT_TRUE(inner.SwapStageCondition) << name;
        EXPECT_FALSE(inner.SwapStageCondition->Evaluate(&inner, swap - 0.1)) << name;
        EXPECT_TRUE(inner.SwapStageCondition->Evaluate(&inner, swap + 0.1)) << name;
    }
}

// A free spin whose award holds a collection symbol animates whatever it wins; otherwise a win at most the bet goes to the
// win cycle.
TEST(QIM090, ACollectionSymbolsAwardAnimates) {
    Play play(PackConfig("family-QIM090"));
    play.Start("collection-award");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    Game& game = play.game();
    int collection = 0, plain = 0;
    while (!game.Symbol->Attr(collection, "Collection")) ++collection;
    while (game.Symbol->Attr(plain, "Collection") || game.Symbol->Attr(plain, "Bonus")) ++plain;
    game.CurrentAct().win = Money();
    // The family's decision, under the collection pack's, which collects the act's symbols first.
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    auto& decide = parse.Ext<CollectionParseAwards>().CTFG_DetermineNextState;
    ParseAwards::Awards awards;
    awards.push_back(host::Award{.type = collection});
    EXPECT_EQ(decide(awards), "animate");
    awards[1].type = plain;
    EXPECT_EQ(decide(awards), "winCycle");
}

// The free spins' reels stand at the layout's bonus place.
TEST(QIM090, TheFreeSpinsPlaceTheirReelsAtTheBonusStart) {
    Play play(PackConfig("family-QIM090"));
    play.Start("collection-award");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(ActiveSettings(play.game()).reelStripStart.y, 95);
    EXPECT_EQ(ActiveSettings(play.game()).reel[1][1].y, 95);
    EXPECT_THAT(play.Lines({"Loading bonus reel strip positions"}), Not(IsEmpty()));
}

// Two scatters trigger on reel 2: reel 3 alone slows, and reels 4 and 5 land only after it; a slam starts none.
TEST(QIM090, AnticipationSlowsTheNextReelAloneAndHoldsTheRest) {
    Play play(PackConfig("family-QIM090"));
    play.Round("anticipation");
    EXPECT_THAT(play.Lines({"*****Aniticipation triggered on reel 2"}), Not(IsEmpty()));
    const int third = play.FrameOf("PlaySound \"ReelStop3\""), fourth = play.FrameOf("PlaySound \"ReelStop4\"");
    ASSERT_GT(third, 0);
    EXPECT_GT(fourth, third);
    EXPECT_GT(play.FrameOf("PlaySound \"ReelStop5\""), third);

    Play slammed(PackConfig("family-QIM090"));
    slammed.Start("anticipation");
    for (int frame = 0; frame < 5; ++frame) slammed.session.Step();
    slammed.Press();
    for (int frame = 0; frame < 600 && !slammed.session.AtRest(); ++frame) slammed.session.Step();
    EXPECT_THAT(slammed.Lines({"PlaySound \"ReelStop5\""}), Not(IsEmpty()));
    EXPECT_THAT(slammed.Lines({"Aniticipation triggered"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
